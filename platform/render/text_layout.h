// Lays out styled runs of text (and inline sprites) in a box: line breaking at spaces,
// explicit "\n", alignment, character and line spacing, optional outline glyphs.
// Positions come out in the text's own units (the font size unit), with the origin at
// the box's top-left corner and y up (so lines go to negative y). Layout is pure: the
// same input gives the same output, which TextLayoutCache relies on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/font.h"

namespace platform {

class Sprite;
class Texture2D;

enum class HorizontalAlignment : std::uint8_t { Left, Center, Right };
enum class VerticalAlignment : std::uint8_t { Top, Middle, Bottom };

// A piece of text with one look; a run with a sprite is one inline picture instead.
struct TextRun {
    std::string text;  // UTF-8
    FontStyle style = FontStyle::Normal;
    float size = 36;  // font size in text units (the em height)
    Color color = Color::White();
    const Sprite* sprite = nullptr;  // inline sprite: drawn one em high, keeps its aspect
    bool operator==(const TextRun&) const = default;
};

struct TextLayoutSettings {
    float width = 0;   // box width; 0 or less: no wrapping, no horizontal box
    float height = 0;  // box height; 0 or less: vertical alignment against the text itself
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool wrap = true;
    float characterSpacing = 0;  // extra advance per character, in hundredths of an em
    float lineSpacing = 0;       // extra line gap, in hundredths of an em
    float outlineWidth = 0;      // outline thickness as a fraction of the size (0: none)
    // Screen pixels per text unit, which picks the raster size of the glyphs.
    float rasterScale = 1;
    bool operator==(const TextLayoutSettings&) const = default;
};

struct LaidOutGlyph {
    Rect quad;    // text units, y up; the glyph's box
    Rect source;  // pixel rectangle in `texture`
    const Texture2D* texture = nullptr;
    Color color;
    const Sprite* sprite = nullptr;  // set for inline sprites (then texture/source are its)
    Rect outlineQuad;                // outline glyph box, when an outline was asked for
    Rect outlineSource;
    const Texture2D* outlineTexture = nullptr;
    float size = 0;  // the run's font size
    int runIndex = 0;
    int charIndex = 0;  // index of the codepoint in its run
};

struct TextLine {
    float baseline = 0;  // y of the baseline (negative: below the top)
    float width = 0;
    float ascent = 0, descent = 0;
    int firstGlyph = 0, glyphCount = 0;
};

struct TextLayoutResult {
    std::vector<LaidOutGlyph> glyphs;
    std::vector<TextLine> lines;
    Vector2 size;            // width of the widest line, total height
    bool overflowX = false;  // a word wider than the box, or lines beyond its height
    bool overflowY = false;
};

class TextLayout {
  public:
    static TextLayoutResult Build(const std::vector<TextRun>& runs,
                                  const TextLayoutSettings& settings);
    // The size the text would take (same rules as Build).
    static Vector2 Measure(const std::vector<TextRun>& runs, const TextLayoutSettings& settings);

    // Splits UTF-8 into codepoints; invalid bytes become U+FFFD.
    static std::u32string DecodeUtf8(const std::string& text);
};

}  // namespace platform
