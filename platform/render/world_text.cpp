/*
 * Turns a string in world space into glyph quads on the render list. Layout asks the shared cache
 * for the text in local units, TextToWorld places the result by pivot and transform, and Draw adds
 * the projection to the screen. Measuring and bounds take the same path with a fixed raster scale,
 * so they need no camera.
 */
#include "platform/render/world_text.h"

#include <cmath>

#include "platform/core/transform.h"
#include "platform/render/text_geometry.h"
#include "platform/render/text_layout_cache.h"

namespace platform {

WorldText::WorldText() : Renderer(Material::DefaultText()) {}

std::shared_ptr<const TextLayoutResult> WorldText::Layout(float rasterScale) const {
    // The run is laid out in white and color_ is passed on in Draw, so a fade or colour change
    // reuses the cached layout.
    std::vector<TextRun> runs{{text_, style_, fontSize_, Color::White(), nullptr}};
    TextLayoutSettings s;
    s.width = box_.x;
    s.height = box_.y;
    s.horizontal = horizontal_;
    s.vertical = vertical_;
    s.characterSpacing = characterSpacing_;
    // Raster sizes in whole pixels of the em: nearby scales share one layout.
    s.rasterScale =
        fontSize_ > 0 ? std::max(1.0f, std::round(fontSize_ * rasterScale)) / fontSize_ : 1;
    return TextLayoutCache::Shared().Get(runs, s);
}

Vector2 WorldText::preferredSize() const {
    return Layout(100)->size;
}

Affine2D WorldText::TextToWorld(const TextLayoutResult& layout) const {
    Transform* t = transform();
    float w = box_.x > 0 ? box_.x : layout.size.x;
    float h = box_.y > 0 ? box_.y : layout.size.y;
    // The pivot is the point of the box that sits at the object's position: for a 4 by 2 box and
    // pivot (0.5, 0.5) the top-left corner is at (-2, 1).
    Vector2 topLeft{-pivot_.x * w, (1 - pivot_.y) * h};
    return Affine2D::TRS(t->position(), t->rotation(), t->lossyScale())
        .Then(Affine2D::Translation(topLeft));
}

Bounds WorldText::bounds() const {
    auto layout = Layout(100);
    Affine2D m = TextToWorld(*layout);
    float w = box_.x > 0 ? box_.x : layout->size.x;
    float h = box_.y > 0 ? box_.y : layout->size.y;
    float z = transform()->position().z;
    Vector2 c[4] = {m.Apply({0, 0}), m.Apply({w, 0}), m.Apply({w, -h}), m.Apply({0, -h})};
    Bounds b({c[0].x, c[0].y, z}, {});
    for (int i = 1; i < 4; ++i)
        b.Encapsulate(Vector3{c[i].x, c[i].y, z});
    return b;
}

void WorldText::Draw(RenderList& list, const RenderContext& ctx) {
    if (text_.empty() || color_.a <= 0 || fontSize_ <= 0)
        return;
    float scale = std::fabs(transform()->lossyScale().y);
    // A mirrored object has a negative scale; the raster size needs its magnitude.
    auto layout = Layout(ctx.PixelsPerUnit() * scale);
    Affine2D toWorld = TextToWorld(*layout);
    Affine2D toScreen;
    if (!ctx.perspective) {
        toScreen = ctx.worldToScreen.Then(toWorld);
    } else {
        // Linearised at the text's position: fine for text that is small on screen.
        Vector3 p = transform()->position();
        Vector2 o = toWorld.Apply({0, 0}), ax = toWorld.Apply({1, 0}), ay = toWorld.Apply({0, 1});
        Vector2 so = ctx.WorldToScreen({o.x, o.y, p.z}), sx = ctx.WorldToScreen({ax.x, ax.y, p.z}),
                sy = ctx.WorldToScreen({ay.x, ay.y, p.z});
        // The images of the origin and of the two unit axes give the map's columns and offset.
        toScreen = {sx.x - so.x, sx.y - so.y, sy.x - so.x, sy.y - so.y, so.x, so.y};
    }
    TextGeometry::Append(list, *layout, toScreen, 1, sharedMaterial().get(), color_);
}

}  // namespace platform
