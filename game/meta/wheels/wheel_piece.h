// One slice of the prize wheel: what it pays, its weight, its place and its view.
#pragma once

#include <string>

#include "game/meta/wheels/wheel_piece_controller.h"
#include "game/meta/wheels/wheel_piece_type.h"
#include "platform/core/object.h"

namespace game {

struct WheelPiece {
    std::string Icon;  // atlas name; for a skin slice the skin's id
    game::WheelPieceType WheelPieceType = game::WheelPieceType::Gem;
    int Amount = 0;      // what it pays, also its text
    float Chance = 100;  // weight, 0..100
    int Index = 0;       // place on the wheel
    double _weight = 0;  // running sum of the chances up to this slice
    int fallbackRewardAmount = 0;
    int particleIndex = 0;  // the burst it plays when won: the configured kind
    platform::Ref<game::WheelPieceController> WheelPieceController;
};

}  // namespace game
