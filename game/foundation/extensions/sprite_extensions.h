// Alpha, value and saturation changes of a sprite renderer's colour.
#pragma once

namespace platform {
class SpriteRenderer;
}

namespace game {

class SpriteExtensions {
  public:
    SpriteExtensions() = delete;

    static void SetAlpha(platform::SpriteRenderer* sprite, float a);
    // The colour with its value / saturation replaced (not clamped), alpha kept.
    static void SetColorV(platform::SpriteRenderer* sprite, float v);
    static void SetColorS(platform::SpriteRenderer* sprite, float s);
};

}  // namespace game
