// An event carrying a texture, for handlers wired by scene builders.
#pragma once

#include "platform/core/event.h"

namespace platform {
class Texture2D;
}

namespace game {

class TextureEvent : public platform::Event<const platform::Texture2D*> {};

}  // namespace game
