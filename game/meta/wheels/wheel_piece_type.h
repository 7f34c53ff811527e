// What a slice of the prize wheel pays: gems, a skin, skip-it tickets or keys.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

enum class WheelPieceType : std::int32_t { Gem = 0, Basic = 1, SkipIt = 2, Key = 3 };

inline constexpr int kWheelPieceTypeCount = 4;

// "Gem", "Basic", "SkipIt", "Key".
std::string_view WheelPieceTypeName(WheelPieceType type);

}  // namespace game
