// The names sounds are played by. Each constant of a nested table equals its own name;
// Entries() lists them all for the name picker of a sound component, labelled
// "<table>/<name>".
#pragma once

#include <string_view>
#include <vector>

#include "game/foundation/audio/type_constant.h"

namespace game {

struct SoundType {
    struct Common {
        static constexpr std::string_view ButtonDown = "ButtonDown";
        static constexpr std::string_view ButtonUp = "ButtonUp";
        static constexpr std::string_view ButtonTap = "ButtonTap";
        static constexpr std::string_view ButtonInactive = "ButtonInactive";
        static constexpr std::string_view ButtonEnabled = "ButtonEnabled";
        static constexpr std::string_view ButtonDisabled = "ButtonDisabled";
        static constexpr std::string_view ButtonTick = "ButtonTick";
        static constexpr std::string_view PopupAppear = "PopupAppear";
        static constexpr std::string_view PopupDisappear = "PopupDisappear";
        static constexpr std::string_view Confetti = "Confetti";
        static constexpr std::string_view Swoosh = "Swoosh";
        static constexpr std::string_view KestoSpawn = "KestoSpawn";
        static constexpr std::string_view KestoReach = "KestoReach";
        static constexpr std::string_view Unlock = "Unlock";
        static constexpr std::string_view CollectKey = "CollectKey";
        static constexpr std::string_view Fail = "Fail";
        static constexpr std::string_view ChestOpen = "ChestOpen";
        static constexpr std::string_view StandardTap = "StandardTap";
    };

    // Every constant of every table, in declaration order.
    static const std::vector<TypeConstant>& Entries();
};

}  // namespace game
