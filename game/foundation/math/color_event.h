// An event carrying a colour, for handlers wired by scene builders.
#pragma once

#include "platform/core/math.h"
#include "platform/core/signal.h"

namespace game {

class ColorEvent : public platform::Signal<platform::Color> {};

}  // namespace game
