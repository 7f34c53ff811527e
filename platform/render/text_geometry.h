// Turns laid-out text into triangles: outline glyphs first, then the drop shadow and
// face glyphs, through a text material (tint, face and outline colours, grey-out).
#pragma once

#include "platform/render/affine2d.h"
#include "platform/render/render_list.h"
#include "platform/render/text_layout.h"

namespace platform {

class Material;

class TextGeometry {
  public:
    // `toScreen` maps text units (box top-left origin, y up) to screen pixels; `alpha`
    // multiplies every glyph (a canvas group's alpha, a fade) and `tint` every glyph's
    // colour (lay out in white and tint here, so a colour tween reuses one layout).
    static void Append(RenderList& list, const TextLayoutResult& layout, const Affine2D& toScreen,
                       float alpha = 1, const Material* material = nullptr,
                       Color tint = Color::White());
};

}  // namespace platform
