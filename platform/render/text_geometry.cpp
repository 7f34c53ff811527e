/*
 * Walks the laid-out glyphs up to three times, appending outline quads, then underlay quads, then
 * faces, so the order of the passes is the order in the render list. Each pass mixes its colour
 * from the material, the glyph, the tint and the fade, then passes one quad per glyph to a shared
 * helper. Inline sprites take part in the last pass alone.
 */
#include "platform/render/text_geometry.h"

#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace platform {
namespace {
// `source` is in texels and `offset` in text units, added before the transform so that it scales
// and turns with the text. Text y goes up while texture rows go down, so the bottom corners take
// v1: a source at y 10, height 20, in a texture 100 high gives v0 = 0.1 and v1 = 0.3.
void AddGlyphQuad(RenderList& list, const Texture2D* texture, const Rect& quad, const Rect& source,
                  const Affine2D& m, Color32 color, Vector2 offset = {}) {
    if (!texture)
        return;
    float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    float u0 = source.x / tw, u1 = (source.x + source.width) / tw;
    float v0 = source.y / th, v1 = (source.y + source.height) / th;  // v0: top row
    float x0 = quad.x + offset.x, y0 = quad.y + offset.y;
    float x1 = x0 + quad.width, y1 = y0 + quad.height;
    Vertex v[4] = {{m.Apply({x0, y0}), {u0, v1}, color},
                   {m.Apply({x1, y0}), {u1, v1}, color},
                   {m.Apply({x1, y1}), {u1, v0}, color},
                   {m.Apply({x0, y1}), {u0, v0}, color}};
    list.AddQuad(texture, v);
}

Color Scale(Color c, Color k, float alpha) {
    return {c.r * k.r, c.g * k.g, c.b * k.b, c.a * k.a * alpha};
}
}  // namespace

void TextGeometry::Append(RenderList& list, const TextLayoutResult& layout,
                          const Affine2D& toScreen, float alpha, const Material* material,
                          Color tint) {
    if (alpha <= 0 || layout.glyphs.empty())
        return;
    const Material& mat = material ? *material : *Material::DefaultText();
    Color face = mat.GetColor(Material::kFaceColor);
    Color outline = mat.GetColor(Material::kOutlineColor);
    Color underlay = mat.GetColor(Material::kUnderlayColor);

    // Outlines under every face, so one letter's outline never covers its neighbour.
    for (const auto& g : layout.glyphs) {
        if (!g.outlineTexture || g.sprite)
            continue;
        // Takes only alpha from the glyph and the tint, so coloured letters keep the material's
        // outline colour.
        Color c = mat.Apply(Scale(outline, Color::White(), g.color.a * tint.a * alpha));
        AddGlyphQuad(list, g.outlineTexture, g.outlineQuad, g.outlineSource, toScreen,
                     Color32::FromColor(c));
    }
    if (underlay.a > 0) {
        for (const auto& g : layout.glyphs) {
            if (g.sprite)
                continue;
            // Offsets are fractions of the glyph size: 0.05 at size 40 shifts the shadow by 2 text
            // units.
            Vector2 offset{mat.GetFloat(Material::kUnderlayOffsetX) * g.size,
                           mat.GetFloat(Material::kUnderlayOffsetY) * g.size};
            Color c = mat.Apply(Scale(underlay, Color::White(), g.color.a * tint.a * alpha));
            AddGlyphQuad(list, g.texture, g.quad, g.source, toScreen, Color32::FromColor(c),
                         offset);
        }
    }
    for (const auto& g : layout.glyphs) {
        // Sprites keep their own colours and take just the fade and the tint's alpha. For letters
        // the inner call passes 1, so `alpha` is multiplied in once.
        Color base = g.sprite ? Color::White().WithAlpha(alpha * tint.a)
                              : Scale(Scale(g.color, tint, 1), face, alpha);
        Color c = mat.Apply(base);
        AddGlyphQuad(list, g.texture, g.quad, g.source, toScreen, Color32::FromColor(c));
    }
}

}  // namespace platform
