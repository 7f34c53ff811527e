/*
 * Turns an image's settings and sprite into a mesh. PopulateMesh takes the element's rectangle,
 * the sprite's UV rectangle and the draw colour, and passes them to the ImageGeometry builder for
 * the current type. Sizes measured in sprite pixels are first converted to design units through
 * the sprite's pixels per unit. Without a sprite the image still draws, as a plain rectangle with
 * no texture.
 */
#include "platform/ui/image.h"

#include "platform/core/game_object.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_atlas.h"
#include "platform/ui/rect_transform.h"

namespace platform {
namespace {
// Design units per world unit of a sprite, as the canvas reference.
constexpr float kReferencePixelsPerUnit = 100.0f;

Rect SpriteUv(const Sprite* s) {
    if (!s)
        return {0, 0, 1, 1};
    Vector2 a = s->uvMin(), b = s->uvMax();
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}
}  // namespace

void Image::SetSprite(std::string_view atlasName) {
    if (const Sprite* s = SpriteAtlas::Get(atlasName))
        sprite_ = s;
}

Vector2 Image::NativeSize() const {
    if (!sprite_)
        return {};
    // A sprite 64 pixels wide at 50 pixels per unit comes out 128 design units wide.
    return sprite_->pixelSize() * (kReferencePixelsPerUnit / sprite_->pixelsPerUnit());
}

void Image::SetNativeSize() {
    if (!sprite_)
        return;
    RectTransform* rt = rectTransform();
    Vector2 n = NativeSize();
    // Both anchors move to their midpoint, so the size delta alone decides the size. The two
    // arguments are evaluated before the call and therefore see the same old anchors.
    rt->SetAnchors(Vector2::Lerp(rt->anchorMin(), rt->anchorMax(), 0.5f),
                   Vector2::Lerp(rt->anchorMin(), rt->anchorMax(), 0.5f));
    rt->SetSizeDelta(n);
}

const Texture2D* Image::mainTexture() const {
    return sprite_ ? sprite_->texture() : nullptr;
}

void Image::PopulateMesh(UiMesh& mesh) const {
    RectTransform* rt = rectTransform();
    Rect r = rt->rect();
    Rect uv = SpriteUv(sprite_);
    Color c = DrawColor();
    // Nine-slicing is left out because it adapts to the rectangle's shape by stretching its middle
    // pieces.
    if (preserveAspect_ && sprite_ && type_ != Type::Sliced)
        r = ImageGeometry::PreserveAspect(r, NativeSize(), rt->pivot());
    switch (type_) {
        case Type::Simple:
            ImageGeometry::Simple(mesh, r, uv, c);
            break;
        case Type::Sliced: {
            // Without borders there is nothing to slice, and the code below needs a sprite to read
            // from.
            if (!sprite_ || sprite_->border().IsZero()) {
                ImageGeometry::Simple(mesh, r, uv, c);
                break;
            }
            const SpriteBorder& b = sprite_->border();
            float k = kReferencePixelsPerUnit / sprite_->pixelsPerUnit() / ppuMultiplier_;
            float unit = kReferencePixelsPerUnit / sprite_->pixelsPerUnit();
            // Size and borders are divided by the same multiplier, so their ratio, which sets the
            // UV cuts, stays put while the drawn corners change size. At 50 pixels per unit and
            // multiplier 2, k is 1 and a 12 pixel border is drawn 12 units wide.
            ImageGeometry::Sliced(mesh, r, uv, sprite_->pixelSize() * unit / ppuMultiplier_,
                                  {b.left * k, b.bottom * k, b.right * k, b.top * k}, fillCenter_,
                                  c);
            break;
        }
        case Type::Filled:
            ImageGeometry::Filled(mesh, r, uv, fillMethod_, fillOrigin_, fillClockwise_,
                                  fillAmount_, c);
            break;
    }
}

}  // namespace platform
