/*
 * Trims names by narrowing the view, without copying: " Fail " becomes "Fail", and the result is
 * valid only while the caller's text is.
 */
#include "game/foundation/audio/sound_name.h"

namespace game {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::string_view TrimName(std::string_view name) {
    while (!name.empty() && IsSpace(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && IsSpace(name.back()))
        name.remove_suffix(1);
    return name;
}

}  // namespace game
