// The one atlas of generated shapes, loaded on first use from what the atlas generator
// drew at build time (AtlasFile): every sprite the game draws (there is no art). Shapes
// are white with grey shading so a renderer's colour tints them.
//
// Shapes (name: pixels, world size at 100 pixels per unit, pivot, outline):
//   "square"        32 x 32   plain plate, pivot centre; border 8 for nine-slice
//   "circle"        128       filled disc; 32-gon outline
//   "ring"          512       ring, outer radius 2.56, inner 2.16; outline: outer 64-gon
//   "arc_15" "arc_30" "arc_45" "arc_60" "arc_90" "arc_120" "arc_180"
//                   segments of that ring, centred on the +y axis, pivot at the ring
//                   centre (rotate the object to place an arc); outline follows the arc
//   "rounded_box"   96 x 96   corner radius 32, border 32 for nine-slice; rounded outline
//   "glow"          128       soft radial glow fading to transparent; 16-gon outline
//   icons, 128 x 128, pivot centre, outline a convex polygon around the shape:
//   "gem" "key" "ticket" "shield" "lock" "star" "gift" "chest" "wheel"
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/atlas_drawing.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace platform {

class SpriteAtlas {
  public:
    // The process-wide atlas of generated shapes (built once; it never changes after).
    static const SpriteAtlas& Shared();
    // Shared().Find(name), logging an error for an unknown name.
    static const Sprite* Get(std::string_view name);

    // The sprite of that name, or nullptr.
    const Sprite* Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    const Texture2D& texture() const { return *texture_; }

    // Ring geometry every arc shares, in world units.
    static constexpr float kRingOuterRadius = AtlasDrawing::kRingOuterRadius;
    static constexpr float kRingInnerRadius = AtlasDrawing::kRingInnerRadius;
    static constexpr float kPixelsPerUnit = AtlasDrawing::kPixelsPerUnit;

    // The built atlas, or the shapes drawn here (with a warning) when it cannot be read;
    // use Shared() unless a test wants its own.
    SpriteAtlas();
    explicit SpriteAtlas(AtlasDrawing drawing);

  private:
    // Keeps the drawing's pixels as the texture's own, without a copy.
    void Take(AtlasDrawing&& drawing);
    void AddSprites(const AtlasDrawing& drawing);

    std::unique_ptr<Texture2D> texture_;
    std::vector<std::unique_ptr<Sprite>> sprites_;
};

}  // namespace platform
