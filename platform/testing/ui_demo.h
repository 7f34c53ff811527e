// The UI's part of the drawing demo: a canvas through the demo's UI camera with a text
// showing an inline sprite, a filled bar and a button, each recording where its colours
// must appear so a screenshot can be checked by points.
#pragma once

#include "platform/core/scene_manager.h"
#include "platform/render/color32.h"

namespace platform {

class DemoScene;

class UiDemo {
  public:
    static constexpr Color32 kBarBack{40, 44, 56, 255};
    static constexpr Color32 kBarFill{60, 200, 120, 255};
    static constexpr Color32 kButton{52, 120, 235, 255};
    static constexpr Color32 kLabel{250, 220, 60, 255};
    static constexpr float kBarFillAmount = 0.6f;

    // Builds the canvas into the current world, over what the demo already holds.
    static void AddTo(DemoScene& demo);
    // The render demo with the UI on top ("UiDemo").
    static SceneDef Definition();
};

}  // namespace platform
