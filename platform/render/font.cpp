/*
 * Turns characters of an SDL_ttf face into images on the font library's texture pages. Glyph
 * answers from its cache; on a miss Rasterise renders the character, trims it to its drawn pixels,
 * copies the alpha into a page and records its offset from pen and baseline. Advances come from
 * the plain face even for outlined glyphs, so an outline does not change the spacing.
 */
#include "platform/render/font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "platform/render/font_library.h"

namespace platform {
namespace {
struct AlphaBox {
    int x0, y0, x1, y1;  // tight box of the drawn pixels, [x0, x1) x [y0, y1)
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

AlphaBox TightBox(const SDL_Surface* s) {
    // Starts inside out, so the first drawn pixel sets all four sides and a surface without one
    // stays empty().
    AlphaBox b{s->w, s->h, 0, 0};
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by `pitch`, since SDL may pad them beyond 4 bytes a pixel.
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            if (row[x * 4 + 3] == 0)
                continue;
            b.x0 = std::min(b.x0, x);
            b.y0 = std::min(b.y0, y);
            b.x1 = std::max(b.x1, x + 1);
            b.y1 = std::max(b.y1, y + 1);
        }
    }
    return b;
}
}  // namespace

Font::Font(FontLibrary& library, _TTF_Font* face, FontStyle style, int pixelSize)
    : library_(library), face_(face), style_(style), pixelSize_(pixelSize) {
    ascent_ = static_cast<float>(TTF_FontAscent(face_));
    // SDL_ttf gives the descent as a negative number below the baseline; it is kept here as a
    // positive depth.
    descent_ = static_cast<float>(-TTF_FontDescent(face_));
    lineHeight_ = static_cast<float>(TTF_FontLineSkip(face_));
}

Font::~Font() {
    for (auto& [px, f] : outlineFaces_)
        if (f)
            TTF_CloseFont(f);
    if (face_)
        TTF_CloseFont(face_);
}

bool Font::HasGlyph(char32_t cp) const {
    return TTF_GlyphIsProvided32(face_, cp) != 0;
}

float Font::Advance(char32_t cp) {
    auto it = advances_.find(cp);
    if (it != advances_.end())
        return it->second;
    int minx, maxx, miny, maxy, advance = 0;
    // A failed lookup is cached as 0 as well, so it is not tried again.
    if (TTF_GlyphMetrics32(face_, cp, &minx, &maxx, &miny, &maxy, &advance) != 0)
        advance = 0;
    advances_[cp] = static_cast<float>(advance);
    return static_cast<float>(advance);
}

float Font::Kerning(char32_t previous, char32_t cp) {
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face_, previous, cp));
}

const GlyphInfo& Font::Glyph(char32_t cp, int outlinePixels) {
    // Clamped before the key is built, so widths of 64 and 70 share one entry. The character fills
    // the low 32 bits and the outline the bits above.
    outlinePixels = std::clamp(outlinePixels, 0, 64);
    std::uint64_t key =
        static_cast<std::uint64_t>(cp) | (static_cast<std::uint64_t>(outlinePixels) << 32);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end())
        return it->second;
    return glyphs_.emplace(key, Rasterise(cp, outlinePixels)).first->second;
}

GlyphInfo Font::Rasterise(char32_t cp, int outlinePixels) {
    GlyphInfo info;
    info.advance = Advance(cp);
    if (cp == U' ' || cp == U'\t' || cp == U'\n' || cp == U'\r')
        return info;
    TTF_Font* face = face_;
    if (outlinePixels > 0) {
        // The outline is a setting of the face, so each width gets a face of its own and the plain
        // one stays unchanged. A slot left null by a failed open is tried again for the next
        // uncached glyph.
        auto& slot = outlineFaces_[outlinePixels];
        if (!slot) {
            slot = library_.OpenFace(style_, pixelSize_);
            if (slot)
                TTF_SetFontOutline(slot, outlinePixels);
        }
        if (!slot)
            return info;
        face = slot;
    }
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(face, cp, SDL_Color{255, 255, 255, 255});
    if (!raw)
        return info;
    // TightBox and the copy below read alpha from byte 3 of each pixel, which RGBA32 guarantees on
    // any byte order.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s)
        return info;
    AlphaBox box = TightBox(s);
    if (box.empty()) {
        SDL_FreeSurface(s);
        return info;
    }
    int minx = 0, maxx, miny, maxy, adv;
    TTF_GlyphMetrics32(face_, cp, &minx, &maxx, &miny, &maxy, &adv);
    // One clear texel around the glyph: rasterisers drop pixels on a quad's far edges,
    // and smoothing then fades into nothing instead of into a neighbour.
    box.x0 -= 1;
    box.y0 -= 1;
    box.x1 += 1;
    box.y1 += 1;
    int w = box.x1 - box.x0, h = box.y1 - box.y0;
    Texture2D* page = nullptr;
    Rect r = library_.Allocate(w, h, page);
    // The copy follows the size of the granted rectangle, not the one asked for.
    w = static_cast<int>(r.width);
    h = static_cast<int>(r.height);
    auto& px = page->MutablePixels();
    for (int y = 0; y < h; ++y) {
        int sy = box.y0 + y;
        // The added border can lie outside the surface, for instance at row -1; such texels are
        // written clear instead of being read.
        bool rowInside = sy >= 0 && sy < s->h;
        const auto* row =
            static_cast<const std::uint8_t*>(s->pixels) + (rowInside ? sy : 0) * s->pitch;
        for (int x = 0; x < w; ++x) {
            int sx = box.x0 + x;
            std::uint8_t a = (rowInside && sx >= 0 && sx < s->w) ? row[sx * 4 + 3] : 0;
            // Clear texels are white too, so smoothing at the edges does not mix in a dark colour.
            px[static_cast<std::size_t>(r.y + y) * page->width() +
               static_cast<std::size_t>(r.x + x)] = {255, 255, 255, a};
        }
    }
    page->MarkChanged();
    // The rendered surface puts the pen at column max(0, -minx) and the baseline at
    // the ascent row; an outline grows the surface by the outline on every side.
    int originX = (minx < 0 ? -minx : 0) + outlinePixels;
    int baselineRow = static_cast<int>(ascent_) + outlinePixels;
    info.texture = page;
    info.source = r;
    info.width = static_cast<float>(w);
    info.height = static_cast<float>(h);
    info.offsetX = static_cast<float>(box.x0 - originX);
    // The image's bottom edge relative to the baseline, upwards positive: with the baseline at row
    // 42 and `box.y1` at 52 it is -10.
    info.offsetY = static_cast<float>(baselineRow - box.y1);
    SDL_FreeSurface(s);
    return info;
}

}  // namespace platform
