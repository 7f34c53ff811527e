// Flags of a popup condition; the one in use ranks a condition ahead of others that
// were crowded out as often.
#pragma once

namespace game {

enum class PopupConditionTag : int { None = 0, Prioritized = 1 };

constexpr PopupConditionTag operator|(PopupConditionTag a, PopupConditionTag b) {
    return static_cast<PopupConditionTag>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr PopupConditionTag operator&(PopupConditionTag a, PopupConditionTag b) {
    return static_cast<PopupConditionTag>(static_cast<int>(a) & static_cast<int>(b));
}

}  // namespace game
