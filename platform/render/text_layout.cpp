/*
 * Lays out styled runs in stages: runs are decoded and flattened into a list of measured items,
 * the list is cut into lines, each line is placed from the top down, and finally whole lines are
 * shifted for alignment. Later stages refer back by index, items to runs and lines to ranges of
 * glyphs, so neither list may be reordered in between. The origin is the top left with y up, which
 * makes baselines below the top negative.
 */
#include "platform/render/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/render/font_library.h"
#include "platform/render/sprite.h"

namespace platform {
namespace {

// One thing placed on a line: a glyph, a space, an inline sprite or a line break.
struct Item {
    enum class Kind { Glyph, Space, Sprite, Break } kind;
    char32_t cp = 0;
    float advance = 0;  // text units, spacing and kerning included
    float ascent = 0, descent = 0, lineHeight = 0;
    // `run` indexes the caller's run list; `charIndex` counts decoded characters within that run,
    // not bytes.
    int run = 0, charIndex = 0;
    // Null for sprites and when the library has no font; such text still takes up estimated space
    // but yields no glyphs.
    Font* font = nullptr;
    float scale = 1;  // text units per raster pixel
};

// A scale of zero or less counts as 1, and the result stays within 1 to 512 pixels: size 300 at
// scale 2 asks for 512, not 600. Itemise divides by the font's pixel size afterwards, so metrics
// return to text units.
int RasterSize(float size, float rasterScale) {
    float px = size * (rasterScale > 0 ? rasterScale : 1);
    return std::clamp(static_cast<int>(std::lround(px)), 1, 512);
}

std::vector<Item> Itemise(const std::vector<TextRun>& runs, const TextLayoutSettings& s) {
    std::vector<Item> items;
    FontLibrary& lib = FontLibrary::Shared();
    for (int r = 0; r < static_cast<int>(runs.size()); ++r) {
        const TextRun& run = runs[r];
        float size = std::max(run.size, 0.0f);
        // Character spacing is in hundredths of the font size: 5 at size 40 adds 2 units after
        // each item.
        float spacing = s.characterSpacing / 100.0f * size;
        if (run.sprite) {
            Vector2 px = run.sprite->pixelSize();
            // An inline sprite is as tall as the font size and keeps its aspect ratio: 64 by 32
            // pixels at size 20 becomes 40 wide. A sprite with no height falls back to a square.
            float w = px.y > 0 ? size * px.x / px.y : size;
            items.push_back({Item::Kind::Sprite, 0, w + spacing, size * 0.8f, size * 0.2f,
                             size * 1.2f, r, 0, nullptr, 1});
            continue;
        }
        Font* font = lib.Get(run.style, RasterSize(size, s.rasterScale));
        float scale = font ? size / font->pixelSize() : 1;
        float ascent = font ? font->ascent() * scale : size * 0.8f;
        float descent = font ? font->descent() * scale : size * 0.2f;
        float lineHeight = font ? font->lineHeight() * scale : size * 1.2f;
        std::u32string text = TextLayout::DecodeUtf8(run.text);
        char32_t prev = 0;
        for (int i = 0; i < static_cast<int>(text.size()); ++i) {
            char32_t cp = text[i];
            Item it{Item::Kind::Glyph, cp, 0, ascent, descent, lineHeight, r, i, font, scale};
            // Dropped so that a CR LF pair makes one break; the index still counts it.
            if (cp == U'\r')
                continue;
            if (cp == U'\n') {
                it.kind = Item::Kind::Break;
                items.push_back(it);
                prev = 0;
                continue;
            }
            if (cp == U'\t')
                cp = U' ';
            if (cp == U' ' || cp == 0x3000)
                it.kind = Item::Kind::Space;
            float advance = font ? font->Advance(cp) * scale : size * 0.5f;
            if (font && prev)
                advance += font->Kerning(prev, cp) * scale;
            it.advance = advance + spacing;
            prev = cp;
            items.push_back(it);
        }
    }
    return items;
}

// Indexes into the item list. The space or break at which a line was cut belongs to neither
// neighbour.
struct LineSpan {
    int begin = 0, end = 0;  // items [begin, end); trailing spaces excluded from width
    float width = 0;
};

// Greedy line breaking: items are added until one doesn't fit, then the line is cut at its last
// space. A width of zero or less turns wrapping off, but explicit breaks still split.
std::vector<LineSpan> BreakLines(const std::vector<Item>& items, const TextLayoutSettings& s) {
    std::vector<LineSpan> lines;
    bool wrap = s.wrap && s.width > 0;
    LineSpan cur{0, 0, 0};
    float penX = 0;
    int lastSpace = -1;  // index of the last space on the current line
    auto widthOf = [&](int b, int e) {
        float w = 0;
        int last = e;
        while (last > b && items[last - 1].kind == Item::Kind::Space)
            --last;
        for (int i = b; i < last; ++i)
            w += items[i].advance;
        return w;
    };
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const Item& it = items[i];
        if (it.kind == Item::Kind::Break) {
            cur.end = i;
            cur.width = widthOf(cur.begin, cur.end);
            lines.push_back(cur);
            cur = {i + 1, i + 1, 0};
            penX = 0;
            lastSpace = -1;
            continue;
        }
        // Spaces never force a wrap, they may hang past the edge. The small tolerance absorbs
        // rounding in the running sum, and `i > cur.begin` lets an item wider than the whole box
        // stay on a line of its own.
        if (wrap && it.kind != Item::Kind::Space && penX + it.advance > s.width + 1e-4f &&
            i > cur.begin) {
            // With a box of 50 and advances of 10, "aa bbb" overflows at the third b. The line
            // becomes items [0, 2), the next starts at item 3, and the pen is rebuilt as 20 for
            // the two b's already passed.
            if (lastSpace >= cur.begin) {
                cur.end = lastSpace;
                cur.width = widthOf(cur.begin, cur.end);
                lines.push_back(cur);
                int next = lastSpace + 1;
                cur = {next, next, 0};
                penX = 0;
                for (int k = next; k < i; ++k)
                    penX += items[k].advance;
            } else {
                // A word longer than the box: break it where it overflows.
                cur.end = i;
                cur.width = widthOf(cur.begin, cur.end);
                lines.push_back(cur);
                cur = {i, i, 0};
                penX = 0;
            }
            lastSpace = -1;
        }
        if (it.kind == Item::Kind::Space)
            lastSpace = i;
        penX += it.advance;
    }
    // The last line is added even when empty, so there is at least one line for empty input, and a
    // trailing newline yields an empty final line.
    cur.end = static_cast<int>(items.size());
    cur.width = widthOf(cur.begin, cur.end);
    lines.push_back(cur);
    return lines;
}

}  // namespace

// Decodes byte by byte without failing: bad input turns into U+FFFD. For C3 A9 the lead byte
// leaves 3, and (3 << 6) | 0x29 gives 0xE9. The output never has more characters than the input
// has bytes, so one reserve is enough.
std::u32string TextLayout::DecodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t n = text.size(), i = 0;
    while (i < n) {
        unsigned char c = p[i];
        char32_t cp;
        int extra;
        if (c < 0x80) {
            cp = c;
            extra = 0;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // A sequence that is cut short skips just its lead byte, so the byte that broke it is
        // decoded afresh: E2 41 gives U+FFFD and then "A".
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Overlong forms, surrogates and values past Unicode are not characters.
        static const char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        // These sequences are well formed, so all their bytes are consumed for one replacement: C0
        // 80 decodes to 0, below the two-byte minimum of 0x80.
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            cp = 0xFFFD;
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

TextLayoutResult TextLayout::Build(const std::vector<TextRun>& runs, const TextLayoutSettings& s) {
    TextLayoutResult result;
    std::vector<Item> items = Itemise(runs, s);
    std::vector<LineSpan> spans = BreakLines(items, s);

    // Line metrics: a line with no items takes the metrics of the run it sits in.
    auto defaultMetrics = [&](int itemIndex, float& asc, float& desc, float& lh) {
        const Item* near = nullptr;
        // For an empty line between breaks this index is the break item itself, which carries its
        // run's metrics. After a trailing newline it is past the end, hence the last item.
        if (itemIndex < static_cast<int>(items.size()))
            near = &items[itemIndex];
        else if (!items.empty())
            near = &items.back();
        if (near) {
            asc = near->ascent;
            desc = near->descent;
            lh = near->lineHeight;
        } else {
            float size = runs.empty() ? 0 : runs.front().size;
            asc = size * 0.8f;
            desc = size * 0.2f;
            lh = size * 1.2f;
        }
    };

    float baseline = 0;
    float maxWidth = 0;
    float lastDescent = 0;
    for (std::size_t li = 0; li < spans.size(); ++li) {
        const LineSpan& span = spans[li];
        float asc = 0, desc = 0, lh = 0, em = 0;
        for (int i = span.begin; i < span.end; ++i) {
            asc = std::max(asc, items[i].ascent);
            desc = std::max(desc, items[i].descent);
            lh = std::max(lh, items[i].lineHeight);
            em = std::max(em, runs[items[i].run].size);
        }
        if (span.end <= span.begin) {
            defaultMetrics(span.begin, asc, desc, lh);
            // Estimates the font size from the line height, using the 1.2 ratio of the fallback
            // metrics, so line spacing also applies to empty lines.
            em = lh / 1.2f;
        }
        // The first baseline sits one ascent below the top. Later ones drop by the line height, or
        // by more if the previous descent and this ascent need it, plus spacing in hundredths of
        // the largest size. Ascent 16, descent 4, line height 24, size 20 and spacing 10 give -16,
        // then -16 - (24 + 2) = -42.
        if (li == 0)
            baseline = -asc;
        else
            baseline -= std::max(lh, asc + lastDescent) + s.lineSpacing / 100.0f * em;
        lastDescent = desc;
        TextLine line;
        line.baseline = baseline;
        line.width = span.width;
        line.ascent = asc;
        line.descent = desc;
        line.firstGlyph = static_cast<int>(result.glyphs.size());
        float penX = 0;
        for (int i = span.begin; i < span.end; ++i) {
            const Item& it = items[i];
            if (it.kind == Item::Kind::Glyph && it.font) {
                const GlyphInfo& g = it.font->Glyph(it.cp);
                if (g.texture) {
                    LaidOutGlyph out;
                    out.quad = {penX + g.offsetX * it.scale, baseline + g.offsetY * it.scale,
                                g.width * it.scale, g.height * it.scale};
                    out.source = g.source;
                    out.texture = g.texture;
                    out.color = runs[it.run].color;
                    out.size = runs[it.run].size;
                    out.runIndex = it.run;
                    out.charIndex = it.charIndex;
                    int outlinePx =
                        static_cast<int>(std::lround(s.outlineWidth * it.font->pixelSize()));
                    // The outline width is a fraction of the font size, so a thin one may round to
                    // nothing: 0.01 at 32 pixels is 0.32. A positive width therefore gets at least
                    // one pixel.
                    if (s.outlineWidth > 0 && outlinePx < 1)
                        outlinePx = 1;
                    if (outlinePx > 0) {
                        const GlyphInfo& o = it.font->Glyph(it.cp, outlinePx);
                        if (o.texture) {
                            // Centred on the face glyph, however the rasteriser placed it.
                            float cx = out.quad.x + out.quad.width / 2,
                                  cy = out.quad.y + out.quad.height / 2;
                            float w = o.width * it.scale, h = o.height * it.scale;
                            out.outlineQuad = {cx - w / 2, cy - h / 2, w, h};
                            out.outlineSource = o.source;
                            out.outlineTexture = o.texture;
                        }
                    }
                    result.glyphs.push_back(out);
                }
            } else if (it.kind == Item::Kind::Sprite) {
                const TextRun& run = runs[it.run];
                LaidOutGlyph out;
                // Takes the character spacing back out of the advance, leaving the width that is
                // drawn.
                float w = it.advance - s.characterSpacing / 100.0f * run.size;
                out.quad = {penX, baseline - it.descent, w, run.size};
                out.sprite = run.sprite;
                out.texture = run.sprite->texture();
                out.source = run.sprite->textureRect();
                out.color = Color::White();
                out.size = run.size;
                out.runIndex = it.run;
                result.glyphs.push_back(out);
            }
            // Runs for spaces and for glyphs with no texture too, so they leave a gap even though
            // nothing is emitted.
            penX += it.advance;
        }
        line.glyphCount = static_cast<int>(result.glyphs.size()) - line.firstGlyph;
        result.lines.push_back(line);
        maxWidth = std::max(maxWidth, span.width);
    }
    // Measures from y = 0 to below the last descent: a last baseline of -42 with descent 4 gives
    // 46.
    float totalHeight = result.lines.empty() ? 0 : -result.lines.back().baseline + lastDescent;
    result.size = {maxWidth, totalHeight};
    if (s.width > 0 && maxWidth > s.width + 1e-3f)
        result.overflowX = true;
    if (s.height > 0 && totalHeight > s.height + 1e-3f)
        result.overflowY = true;

    // Alignment moves whole lines inside the box.
    float boxW = s.width > 0 ? s.width : maxWidth;
    float dy = 0;
    // Moving down is negative: text 46 high in a box of 100 shifts by -27 for Middle and -54 for
    // Bottom. Text taller than the box gets a positive shift and sticks out above the top.
    if (s.height > 0) {
        if (s.vertical == VerticalAlignment::Middle)
            dy = -(s.height - totalHeight) / 2;
        if (s.vertical == VerticalAlignment::Bottom)
            dy = -(s.height - totalHeight);
    }
    // `line.width` leaves out trailing spaces, so they don't push centred or right-aligned text to
    // the left. The outline quad has to move with its face quad.
    for (auto& line : result.lines) {
        float dx = 0;
        if (s.horizontal == HorizontalAlignment::Center)
            dx = (boxW - line.width) / 2;
        if (s.horizontal == HorizontalAlignment::Right)
            dx = boxW - line.width;
        line.baseline += dy;
        for (int g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
            auto& glyph = result.glyphs[g];
            glyph.quad.x += dx;
            glyph.quad.y += dy;
            glyph.outlineQuad.x += dx;
            glyph.outlineQuad.y += dy;
        }
    }
    return result;
}

// Does the full layout and keeps only the size, so it costs as much as Build. Alignment doesn't
// change the result.
Vector2 TextLayout::Measure(const std::vector<TextRun>& runs, const TextLayoutSettings& settings) {
    return Build(runs, settings).size;
}

}  // namespace platform
