// The game scene, loaded anew for every run. Until the run's own objects come, it holds a
// placeholder screen, so that every load of the scene can be seen and told apart.
#pragma once

#include <functional>

#include "platform/render/color32.h"

namespace game {

struct GameSceneView {
    static constexpr const char* kPlaceholderName = "GameScenePlaceholder";
    static constexpr platform::Color32 kPlaceholderBackground{28, 52, 84};
    static constexpr platform::Color32 kPlaceholderMark{94, 196, 160};

    // Builds the scene's objects; the activation handler lifts the loading panel.
    static void Build();
    // The same with the game's own content in place of the placeholder (the program
    // hands in the run's builders, which sit above the foundation).
    static void Build(const std::function<void()>& content);
};

}  // namespace game
