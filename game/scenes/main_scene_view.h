// The main scene, loaded by the loading scene and kept for the whole run: the core
// services, the target pool and the panel canvas with its loading panel. The scene
// service starts stacking the initial scene on top of it as soon as it comes alive.
#pragma once

#include "game/foundation/services/service_dependencies.h"
#include "platform/render/color32.h"

namespace game {

struct MainSceneView {
    static constexpr const char* kPanelCanvasName = "PanelCanvas";
    // Panels draw above every scene stacked over this one.
    static constexpr int kPanelSortingOrder = 100;
    static constexpr platform::Color32 kLoadingBackground{22, 24, 38};
    // The sprite of the loading images when the settings asset names none that exists.
    static constexpr const char* kFallbackLoadingSprite = "ring";
    static constexpr float kLoadingImageSize = 300;

    // Every service gets the dependencies before any of them comes alive.
    static void Build(const ServiceDependencies& dependencies);
};

}  // namespace game
