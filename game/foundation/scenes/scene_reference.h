// A reference to a scene of the build by its path, as settings assets store it.
#pragma once

#include <string>
#include <utility>

namespace game {

class SceneReference {
  public:
    // The key of the path in a settings asset.
    static constexpr const char* kPathKey = "m_ScenePath";

    SceneReference() = default;
    explicit SceneReference(std::string scenePath) : scenePath_(std::move(scenePath)) {}

    const std::string& ScenePath() const { return scenePath_; }
    // The file name of the path without its extension: "Scenes/Game.scene" gives "Game".
    std::string SceneName() const;

    bool operator==(const SceneReference&) const = default;

  private:
    std::string scenePath_;
};

}  // namespace game
