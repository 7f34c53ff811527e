/*
 * Logs a scene level's set-up, start and end, each as one coloured line. Each hook fetches the
 * level, formats its own name with the level's id and passes the text to Say. The hooks change no
 * state.
 */
#include "game/gameplay/levels/scene_level_handler.h"

#include <fmt/format.h>

#include "game/foundation/math/flat_ui_colors.h"
#include "game/foundation/services/type_names.h"
#include "game/foundation/text/string_extensions.h"
#include "platform/core/log.h"

namespace game {
namespace {

void Say(const std::string& text) {
    platform::Log::Info(StringExtensions::ToColor(text, FlatUIColors::Turquoise));
}

}  // namespace

void SceneLevelHandler::Init() {
    SceneLevel* level = Level();
    // With no level the id prints as empty text, so the hook still logs its line.
    Say(fmt::format("{} Init: {}", TypeNames::Short<SceneLevelHandler>(),
                    level ? level->ID() : ""));
}

void SceneLevelHandler::LevelStarted() {
    SceneLevel* level = Level();
    Say(fmt::format("{} LevelStarted: {}", TypeNames::Short<SceneLevelHandler>(),
                    level ? level->ID() : ""));
}

void SceneLevelHandler::LevelCompleted(bool isFail) {
    SceneLevel* level = Level();
    Say(fmt::format("{} LevelCompleted(isFail): {} - isFail: {}",
                    TypeNames::Short<SceneLevelHandler>(), level ? level->ID() : "", isFail));
}

}  // namespace game
