// A point or size on a whole-number grid.
#pragma once

namespace game {

struct Vector3Int {
    int x = 0, y = 0, z = 0;
    constexpr bool operator==(const Vector3Int&) const = default;
};

}  // namespace game
