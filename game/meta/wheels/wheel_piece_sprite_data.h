// The pictures a wheel offers for one kind of slice; a configuration entry's icon index
// picks one. For skin slices the pictures are skin ids.
#pragma once

#include <string>
#include <vector>

#include "game/meta/wheels/wheel_piece_type.h"

namespace game {

struct WheelPieceSpriteData {
    game::WheelPieceType WheelPieceType = game::WheelPieceType::Gem;
    std::vector<std::string> Sprites;  // atlas names, or skin ids for skin slices
};

}  // namespace game
