// Where a panel is in its show/hide cycle.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The numbers are written out, so reordering the lines does not change a state's value.
enum class UIState : std::int32_t {
    IsAppearing = 0,
    IsVisible = 1,
    IsDisappearing = 2,
    IsInvisible = 3
};

constexpr std::string_view ToString(UIState state) {
    switch (state) {
        case UIState::IsAppearing:
            return "IsAppearing";
        case UIState::IsVisible:
            return "IsVisible";
        case UIState::IsDisappearing:
            return "IsDisappearing";
        case UIState::IsInvisible:
            return "IsInvisible";
    }
    // Reached only by a value outside the four enumerators, such as one cast from 7. With no
    // default case, a compiler can warn when a new state is missing above.
    return "?";
}

}  // namespace game
