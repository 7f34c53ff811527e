/*
 * Turns a slice kind into its fixed name; a value outside the four kinds leaves the switch and
 * reads "Gem".
 */
#include "game/meta/wheels/wheel_piece_type.h"

namespace game {

std::string_view WheelPieceTypeName(WheelPieceType type) {
    switch (type) {
        case WheelPieceType::Gem:
            return "Gem";
        case WheelPieceType::Basic:
            return "Basic";
        case WheelPieceType::SkipIt:
            return "SkipIt";
        case WheelPieceType::Key:
            return "Key";
    }
    return "Gem";
}

}  // namespace game
