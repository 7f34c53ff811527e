// The loading scene (scene 0): its container context and its one screen, in the 1080 x
// 1920 design layout: a logo, the progress bar with its shine and the label under it.
#pragma once

#include <string>

#include "platform/render/color32.h"

namespace framework {

struct LoadingSceneView {
    // Colours of the screen, for checks of what it draws.
    static constexpr platform::Color32 kBackground{22, 24, 38};
    static constexpr platform::Color32 kBarBack{54, 58, 84};
    static constexpr platform::Color32 kBarFill{255, 176, 46};
    static constexpr platform::Color32 kLabel{236, 236, 244};
    // The bar's rectangle in design units, centred horizontally.
    static constexpr float kBarWidth = 840;
    static constexpr float kBarHeight = 56;
    static constexpr float kBarY = -520;
    static constexpr float kLabelY = -620;
    static constexpr float kLabelHeight = 80;

    // Builds the scene's objects; the handler loads `sceneToLoad` when the start-up is ready.
    static void Build(const std::string& sceneToLoad);
};

}  // namespace framework
