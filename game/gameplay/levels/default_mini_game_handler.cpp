/*
 * Writes one coloured info line for each of the three stage callbacks, naming the handler type and
 * the stage's id. No callback changes any state here; all three format their own text and hand it
 * to one helper that adds the colour.
 */
#include "game/gameplay/levels/default_mini_game_handler.h"

#include <fmt/format.h>

#include "game/foundation/math/flat_ui_colors.h"
#include "game/foundation/services/type_names.h"
#include "game/foundation/text/string_extensions.h"
#include "platform/core/log.h"

namespace game {
namespace {

void Say(const std::string& text) {
    platform::Log::Info(StringExtensions::ToColor(text, FlatUIColors::PeterRiver));
}

}  // namespace

void DefaultMiniGameHandler::Init() {
    Say(fmt::format("{} Init: {}", TypeNames::Short<DefaultMiniGameHandler>(), MiniGameID()));
}

void DefaultMiniGameHandler::MiniGameStarted() {
    Say(fmt::format("{} MiniGameStarted: {}", TypeNames::Short<DefaultMiniGameHandler>(),
                    MiniGameID()));
}

void DefaultMiniGameHandler::MiniGameCompleted(bool isFail) {
    Say(fmt::format("{} MiniGameCompleted(isFail): {} - isFail: {}",
                    TypeNames::Short<DefaultMiniGameHandler>(), MiniGameID(), isFail));
}

}  // namespace game
