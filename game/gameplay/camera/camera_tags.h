// The scene tags by which the game finds its cameras.
#pragma once

namespace game {

struct CameraTags {
    static constexpr const char* kMainCamera = "MainCamera";
    static constexpr const char* kUICamera = "UICamera";
};

}  // namespace game
