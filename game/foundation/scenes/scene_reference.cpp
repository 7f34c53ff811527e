/*
 * Derives a scene's name from its path, accepting both kinds of slash.
 */
#include "game/foundation/scenes/scene_reference.h"

namespace game {

std::string SceneReference::SceneName() const {
    std::size_t slash = scenePath_.find_last_of("/\\");
    std::string file = slash == std::string::npos ? scenePath_ : scenePath_.substr(slash + 1);
    std::size_t dot = file.rfind('.');
    // A leading dot is kept, so ".scene" does not become an empty name.
    if (dot != std::string::npos && dot > 0)
        file.resize(dot);
    return file;
}

}  // namespace game
