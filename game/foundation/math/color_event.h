// An event carrying a colour, for handlers wired by scene builders.
#pragma once

#include "platform/core/event.h"
#include "platform/core/math.h"

namespace game {

class ColorEvent : public platform::Event<platform::Color> {};

}  // namespace game
