/*
 * Each setter reads the graphic's current colour, makes a copy with one part replaced and writes
 * it back through SetColor. The graphic must not be null.
 */
#include "game/foundation/extensions/graphic_extensions.h"

#include "game/foundation/math/color_extensions.h"
#include "platform/ui/graphic.h"

namespace game {

void GraphicExtensions::SetAlpha(platform::Graphic* graphic, float a) {
    graphic->SetColor(graphic->color().WithAlpha(a));
}

void GraphicExtensions::SetColorV(platform::Graphic* graphic, float v) {
    graphic->SetColor(ColorExtensions::V(graphic->color(), v));
}

void GraphicExtensions::SetColorS(platform::Graphic* graphic, float s) {
    graphic->SetColor(ColorExtensions::S(graphic->color(), s));
}

}  // namespace game
