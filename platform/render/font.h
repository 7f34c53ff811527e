// One font face at one pixel size: metrics and glyphs rasterised on demand into the
// shared glyph atlas pages. Made and owned by FontLibrary.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/render/render_list.h"

struct _TTF_Font;

namespace platform {

class Texture2D;
class FontLibrary;

enum class FontStyle : std::uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

struct GlyphInfo {
    const Texture2D* texture = nullptr;  // nullptr: nothing to draw (space, missing glyph)
    Rect source;                         // pixel rectangle in the texture (y from the top)
    float offsetX = 0;                   // from the pen to the bitmap's left edge, pixels
    float offsetY = 0;                   // from the baseline up to the bitmap's bottom edge, pixels
    float width = 0, height = 0;         // bitmap size in pixels
    float advance = 0;                   // pen advance in pixels
};

class Font {
  public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    FontStyle style() const { return style_; }
    int pixelSize() const { return pixelSize_; }
    // In pixels; ascent above the baseline, descent below it (positive).
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineHeight() const { return lineHeight_; }

    bool HasGlyph(char32_t codepoint) const;
    float Advance(char32_t codepoint);
    float Kerning(char32_t previous, char32_t codepoint);
    // The glyph, drawn with an outline of that many pixels when outlinePixels > 0.
    const GlyphInfo& Glyph(char32_t codepoint, int outlinePixels = 0);

  private:
    friend class FontLibrary;
    Font(FontLibrary& library, _TTF_Font* face, FontStyle style, int pixelSize);

    GlyphInfo Rasterise(char32_t codepoint, int outlinePixels);

    FontLibrary& library_;
    _TTF_Font* face_;
    std::unordered_map<int, _TTF_Font*> outlineFaces_;  // by outline pixels
    FontStyle style_;
    int pixelSize_;
    float ascent_ = 0, descent_ = 0, lineHeight_ = 0;
    std::unordered_map<std::uint64_t, GlyphInfo> glyphs_;  // codepoint | outline << 32
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace platform
