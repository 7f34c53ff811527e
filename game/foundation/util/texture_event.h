// An event carrying a texture, for handlers wired by scene builders.
#pragma once

#include "platform/core/signal.h"

namespace platform {
class Texture2D;
}

namespace game {

class TextureEvent : public platform::Signal<const platform::Texture2D*> {};

}  // namespace game
