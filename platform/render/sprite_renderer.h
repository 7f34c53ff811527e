// Draws one sprite at its object's transform: colour and alpha, flips, sorting.
#pragma once

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace platform {

class SpriteRenderer : public Renderer {
  public:
    SpriteRenderer() = default;

    const Sprite* sprite() const { return sprite_; }
    void SetSprite(const Sprite* s) { sprite_ = s; }
    // Looks the name up in the shape atlas (an unknown name logs an error, no sprite).
    void SetSprite(std::string_view atlasName);
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    void SetAlpha(float a) { color_.a = a; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool f) { flipX_ = f; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool f) { flipY_ = f; }

    Bounds bounds() const override;
    void Draw(RenderList& list, const RenderContext& ctx) override;

  private:
    const Sprite* sprite_ = nullptr;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace platform
