/*
 * Turns a label's string and style into laid-out glyphs and appends them to the render list. Every
 * query and draw goes through Refresh, which compares the current inputs with the key of the last
 * layout and rebuilds when they differ. A rebuild picks the font size, then keeps two layouts: one
 * fitted to the rectangle for drawing and height, one unbounded for the preferred size. Drawing
 * records the real screen scale, so later measurements use the same one and agree with what is
 * shown.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/render/text_geometry.h"
#include "platform/render/text_layout_cache.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text_sprite_sheet.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

// Styles are bit flags, so tags can add bold or italic to the text's own style but cannot take
// them away.
FontStyle Combine(FontStyle base, bool bold, bool italic) {
    int s = static_cast<int>(base);
    if (bold)
        s |= static_cast<int>(FontStyle::Bold);
    if (italic)
        s |= static_cast<int>(FontStyle::Italic);
    return static_cast<FontStyle>(s);
}

// Raster sizes in whole pixels of the em: nearby scales share one layout.
float RoundedRaster(float size, float scale) {
    // Guards the division below, and the negated comparison also catches a scale that is not a
    // number.
    if (size <= 0 || !(scale > 0))
        return 1;
    // The result is a scale again, not a pixel size. At size 36, a scale of 1.01 gives 36.36
    // pixels, rounded to 36, so the scale becomes exactly 1. At least one pixel is kept.
    return std::max(1.0f, std::round(size * scale)) / size;
}

}  // namespace

std::shared_ptr<Material> Text::DefaultMaterial() const {
    return Material::DefaultText();
}

void Text::OnEnable() {
    World::Current().Service<UiSystem>().AddLayout(this, this, nullptr, false);
}

void Text::OnDisable() {
    // The service is looked up in a form that may give null, so disabling works when there is no
    // UI system.
    if (auto* ui = World::Current().FindService<UiSystem>())
        ui->RemoveLayout(this);
}

Color Text::outlineColor() const {
    // Reads the material used for rendering and falls back to the default one, whereas the setter
    // writes through material().
    const Material* m = materialForRendering();
    return (m ? *m : *Material::DefaultText()).GetColor(Material::kOutlineColor);
}

void Text::SetOutlineColor(Color c) {
    material()->SetColor(Material::kOutlineColor, c);
}

bool Text::HasColourTags() const {
    // A plain search, so an unfinished tag counts too. The effect is that the colour becomes part
    // of the layout key.
    return richText_ && text_.find("<color") != std::string::npos;
}

float Text::CurrentRasterScale() const {
    if (lastRasterScale_ > 0)
        return lastRasterScale_;
    // Before the first frame: the scale the canvas would draw at.
    Canvas* c = rectTransform()->canvas();
    if (!c)
        return 1;
    Affine2D m = c->rootCanvas()->LocalToScreen(transform());
    // The root of the determinant is the uniform scale: doubling both axes gives 4, and so 2. The
    // absolute value keeps mirrored transforms usable.
    return std::sqrt(std::fabs(m.Determinant()));
}

Text::Key Text::MakeKey(float rasterScale) const {
    Key k;
    k.text = text_;
    k.fontSize = fontSize_;
    // A minimum above the maximum is lowered to it, so the size search never gets reversed bounds.
    // KeyIsCurrent must apply the same rule or the key would never match.
    k.fontSizeMin = std::min(fontSizeMin_, fontSizeMax_);
    k.fontSizeMax = fontSizeMax_;
    k.autoSize = autoSize_;
    k.style = style_;
    // Colour tags mix with the text's own colour, so that colour is laid out; otherwise
    // the text is laid out white and tinted when drawn (a colour tween reuses one layout).
    Color c = DrawColor();
    // Alpha is fixed at 1 because Draw applies it through the tint, so fading a tagged text needs
    // no new layout.
    k.base = HasColourTags() ? Color{c.r, c.g, c.b, 1} : Color::White();
    k.box = rectTransform()->rect().size();
    k.horizontal = horizontal_;
    k.vertical = vertical_;
    k.characterSpacing = characterSpacing_;
    k.lineSpacing = lineSpacing_;
    k.outlineWidth = outlineWidth_;
    k.wrap = wrap_;
    k.richText = richText_;
    k.rasterScale = rasterScale;
    k.sheet = sheet_ ? sheet_.get() : TextSpriteSheet::Default().get();
    return k;
}

std::vector<TextRun> Text::Runs(const Key& k, float size) const {
    std::vector<TextRun> runs;
    // Size is a parameter, not taken from the key, because auto-sizing tries several sizes with
    // one key.
    for (auto& r : RichText::Parse(k.text, size, k.base, k.richText)) {
        TextRun out;
        out.style = Combine(k.style, r.bold, r.italic);
        out.size = r.size;
        out.color = r.color;
        if (r.sprite >= 0) {
            out.sprite = k.sheet ? k.sheet->At(r.sprite) : nullptr;
            // A sprite that cannot be found is left out and the rest of the text still shows. The
            // flag limits the warning to one per text, not one per layout attempt.
            if (!out.sprite) {
                if (!warnedSprite_)
                    Log::Warningf("Text on {}: no sprite {} in sheet '{}'", name(), r.sprite,
                                  k.sheet ? k.sheet->name : "");
                warnedSprite_ = true;
                continue;
            }
        } else {
            out.text = std::move(r.text);
        }
        runs.push_back(std::move(out));
    }
    return runs;
}

TextLayoutSettings Text::Settings(const Key& k, float size, bool boxed) const {
    TextLayoutSettings s;
    // Unboxed layouts pass zero for both dimensions and turn wrapping off, so lines break just
    // where the text has line breaks.
    s.width = boxed ? k.box.x : 0;
    s.height = boxed ? k.box.y : 0;
    s.horizontal = k.horizontal;
    s.vertical = k.vertical;
    s.wrap = boxed && k.wrap;
    s.characterSpacing = k.characterSpacing;
    s.lineSpacing = k.lineSpacing;
    s.outlineWidth = k.outlineWidth;
    s.rasterScale = RoundedRaster(size, k.rasterScale);
    return s;
}

std::shared_ptr<const TextLayoutResult> Text::LayoutAt(const Key& k, float size, bool boxed) const {
    return TextLayoutCache::Shared().Get(Runs(k, size), Settings(k, size, boxed));
}

// Mirrors MakeKey field by field without copying the string. A new layout input has to be added to
// both, or a change to it would go unnoticed here.
bool Text::KeyIsCurrent(float rasterScale) const {
    if (!haveKey_ || !layout_)
        return false;
    const Key& k = key_;
    Color c = DrawColor();
    bool tags = HasColourTags();
    Color base = tags ? Color{c.r, c.g, c.b, 1} : Color::White();
    const TextSpriteSheet* sheet = sheet_ ? sheet_.get() : TextSpriteSheet::Default().get();
    // The raw scale is compared exactly, so a tiny zoom does rebuild the key. The rounding in
    // Settings then lets the shared cache answer with the same layout. The string comes last, so a
    // cheaper difference ends the comparison first.
    return k.rasterScale == rasterScale && k.fontSize == fontSize_ &&
           k.fontSizeMin == std::min(fontSizeMin_, fontSizeMax_) && k.fontSizeMax == fontSizeMax_ &&
           k.autoSize == autoSize_ && k.style == style_ && k.base == base &&
           k.box == rectTransform()->rect().size() && k.horizontal == horizontal_ &&
           k.vertical == vertical_ && k.characterSpacing == characterSpacing_ &&
           k.lineSpacing == lineSpacing_ && k.outlineWidth == outlineWidth_ && k.wrap == wrap_ &&
           k.richText == richText_ && k.sheet == sheet && k.text == text_;
}

void Text::Refresh(float rasterScale) {
    // A label that does not change is compared, not copied.
    if (KeyIsCurrent(rasterScale))
        return;
    Key k = MakeKey(rasterScale);
    float size = k.fontSize;
    if (k.autoSize) {
        auto fits = [&](float s) {
            auto l = LayoutAt(k, s, true);
            return !l->overflowX && !l->overflowY;
        };
        float lo = k.fontSizeMin, hi = k.fontSizeMax;
        // The maximum is tried first, which settles the common roomy case with one layout and
        // allows a fractional maximum.
        if (fits(hi)) {
            size = hi;
        } else {
            // Whole sizes between the bounds, largest that fits.
            int a = static_cast<int>(std::ceil(lo)), b = static_cast<int>(std::floor(hi));
            // Binary search, relying on smaller text fitting whenever larger text does. With
            // bounds 18 and 72 and 50 as the largest fit, it tries 45 (fits), 59, 52, 48 (fits),
            // 50 (fits) and 51, and ends with 50. If nothing fits, the minimum stays, even when it
            // is not a whole number.
            size = lo;
            while (a <= b) {
                int mid = a + (b - a) / 2;
                if (fits(static_cast<float>(mid))) {
                    size = static_cast<float>(mid);
                    a = mid + 1;
                } else {
                    b = mid - 1;
                }
            }
        }
    }
    usedSize_ = size;
    layout_ = LayoutAt(k, size, true);
    unboxed_ = LayoutAt(k, size, false);
    // Moved last, because both layouts above still read from k.
    key_ = std::move(k);
    haveKey_ = true;
}

float Text::fontSizeUsed() {
    Refresh(CurrentRasterScale());
    return usedSize_;
}

std::shared_ptr<const TextLayoutResult> Text::Layout() {
    Refresh(CurrentRasterScale());
    return layout_;
}

bool Text::isTextOverflowing() {
    auto l = Layout();
    return l->overflowX || l->overflowY;
}

Vector2 Text::GetPreferredValues() {
    Refresh(CurrentRasterScale());
    return unboxed_->size;
}

void Text::CalculateLayoutInputHorizontal() {
    Refresh(CurrentRasterScale());
    // The width comes from the unbounded layout. Taking it from the boxed one would feed the
    // rectangle's present width back into the request.
    preferred_.x = unboxed_->size.x;
}

void Text::CalculateLayoutInputVertical() {
    // Heights follow the width the layout has just given the rectangle.
    Refresh(CurrentRasterScale());
    preferred_.y = layout_->size.y;
}

void Text::Draw(RenderList& list, const Affine2D& localToScreen, float alpha) {
    if (text_.empty() || fontSize_ <= 0)
        return;
    // Stored before Refresh so that later size queries use the same scale. Otherwise the key would
    // alternate between two scales and be rebuilt each time.
    lastRasterScale_ = std::sqrt(std::fabs(localToScreen.Determinant()));
    Refresh(lastRasterScale_);
    if (!layout_ || layout_->glyphs.empty())
        return;
    Color c = DrawColor();
    if (c.a * alpha <= 0)
        return;
    // With colour tags the colours are already in the glyphs, so the tint carries alpha alone.
    // Tinting with the full colour would apply it twice.
    Color tint = HasColourTags() ? Color::White().WithAlpha(c.a) : c;
    Rect r = rectTransform()->rect();
    // Layout coordinates start at the rectangle's top-left corner. For a rectangle from -100 to
    // 100 across and -25 to 25 up, the shift is (-100, 25).
    Affine2D toScreen = localToScreen.Then(Affine2D::Translation({r.xMin(), r.yMax()}));
    TextGeometry::Append(list, *layout_, toScreen, alpha, materialForRendering(), tint);
}

}  // namespace platform
