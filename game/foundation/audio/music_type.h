// The names music tracks are played by. Each constant of a nested table equals its own
// name; Entries() lists them all for the name picker of a music component, labelled
// "<table>/<name>".
#pragma once

#include <string_view>
#include <vector>

#include "game/foundation/audio/type_constant.h"

namespace game {

struct MusicType {
    struct Common {
        static constexpr std::string_view Menu = "Menu";
        static constexpr std::string_view GamePlay = "GamePlay";
    };

    // Every constant of every table, in declaration order.
    static const std::vector<TypeConstant>& Entries();
};

}  // namespace game
