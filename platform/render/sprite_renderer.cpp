/*
 * Places a sprite's local rectangle in the world through the object's transform, once to get a
 * world box and once to get four screen corners for the render list. Both paths build their matrix
 * from the same position, rotation and lossy scale, so a change to one belongs in the other too.
 * The matrix works in x and y only; each corner takes the object's own z.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_atlas.h"

namespace platform {
namespace {
// The sprite's local rectangle corners (bottom-left, bottom-right, top-right, top-left).
void LocalCorners(const Sprite& s, Vector2 (&out)[4]) {
    Bounds b = s.bounds();
    Vector3 lo = b.min(), hi = b.max();
    out[0] = {lo.x, lo.y};
    out[1] = {hi.x, lo.y};
    out[2] = {hi.x, hi.y};
    out[3] = {lo.x, hi.y};
}
}  // namespace

void SpriteRenderer::SetSprite(std::string_view atlasName) {
    sprite_ = SpriteAtlas::Get(atlasName);
}

Bounds SpriteRenderer::bounds() const {
    Transform* t = transform();
    Vector3 pos = t->position();
    if (!sprite_)
        return {pos, {}};
    Affine2D m = Affine2D::TRS(pos, t->rotation(), t->lossyScale());
    Vector2 c[4];
    LocalCorners(*sprite_, c);
    // Starts as a point on the first corner, not at the origin, which would otherwise end up
    // inside the box.
    Bounds b({m.Apply(c[0]).x, m.Apply(c[0]).y, pos.z}, {});
    for (int i = 1; i < 4; ++i) {
        Vector2 p = m.Apply(c[i]);
        b.Encapsulate(Vector3{p.x, p.y, pos.z});
    }
    return b;
}

void SpriteRenderer::Draw(RenderList& list, const RenderContext& ctx) {
    if (!sprite_ || color_.a <= 0)
        return;
    Transform* t = transform();
    Vector3 pos = t->position();
    Vector3 scale = t->lossyScale();
    Affine2D m = Affine2D::TRS(pos, t->rotation(), scale);
    Vector2 c[4];
    LocalCorners(*sprite_, c);
    Vector2 screen[4];
    for (int i = 0; i < 4; ++i) {
        Vector2 w = m.Apply(c[i]);
        screen[i] = ctx.WorldToScreen({w.x, w.y, pos.z});
    }
    list.AddSprite(*sprite_, screen, color_, sharedMaterial().get(), flipX_, flipY_);
}

}  // namespace platform
