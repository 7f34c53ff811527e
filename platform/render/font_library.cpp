/*
 * Finds the font files once, in the constructor, then opens faces on request and packs glyph cells
 * into shared atlas pages. Get returns a cached font for a style and size or builds one through
 * OpenFace, which takes its file from FontPath. The normal face is the one file the library
 * depends on, because the other styles fall back to it. Allocate hands out rectangles from the
 * newest page, and its shelf position is shared by the fonts of every style and size.
 */
#include "platform/render/font_library.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "platform/core/log.h"

namespace platform {
namespace {
// Side of a square atlas page in pixels; Allocate limits a cell to 1022 so that it fits with its
// border.
constexpr int kPageSize = 1024;

// Indexed by the numeric value of FontStyle, so the order here must match that enum.
const char* const kFileNames[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                                   "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"};

// Order matters: the constructor takes the first folder that has the file.
std::vector<std::string> SearchFolders() {
    std::vector<std::string> dirs;
#ifdef KESTO_ASSETS_DIR
    dirs.push_back(std::string(KESTO_ASSETS_DIR) + "/fonts");
#endif
    dirs.push_back("/usr/share/fonts/truetype/dejavu");
    dirs.push_back("/usr/share/fonts/dejavu");
    dirs.push_back("/usr/share/fonts/TTF");
    return dirs;
}
}  // namespace

FontLibrary& FontLibrary::Shared() {
    // Built on the first call, so the folder search and the TTF start-up happen only when fonts
    // are first needed.
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    // When TTF is already running, the left side is true and TTF_Init is not called again.
    ttfReady_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ttfReady_)
        Log::Errorf("Fonts unavailable: TTF_Init failed: {}", TTF_GetError());
    // Each style is searched on its own, so two styles may come from different folders, and a
    // style found nowhere keeps an empty path.
    for (int s = 0; s < 4; ++s) {
        for (const auto& dir : SearchFolders()) {
            std::string path = dir + "/" + kFileNames[s];
            std::error_code ec;
            // The error_code overload reports a missing or unreadable path as false instead of
            // throwing.
            if (std::filesystem::is_regular_file(path, ec)) {
                paths_[s] = path;
                break;
            }
        }
    }
}

FontLibrary::~FontLibrary() {
    // Members are destroyed in reverse order of declaration, which would take the pages before the
    // fonts. Clearing here lets the fonts go while the pages their glyphs point into still exist.
    fonts_.clear();
    // TTF stays initialised: other libraries in the process may use it too.
}

bool FontLibrary::IsAvailable() const {
    // Only slot 0, the normal style, counts: with just a bold file present the library still
    // reports no font.
    return ttfReady_ && !paths_[0].empty();
}

const std::string& FontLibrary::FontPath(FontStyle style) const {
    const std::string& own = paths_[static_cast<int>(style)];
    return own.empty() ? paths_[0] : own;
}

// Opens a new handle on each call and does not cache it; Get does the caching, one level up.
_TTF_Font* FontLibrary::OpenFace(FontStyle style, int pixelSize) {
    if (!IsAvailable())
        return nullptr;
    const std::string& path = FontPath(style);
    TTF_Font* face = TTF_OpenFont(path.c_str(), pixelSize);
    if (!face) {
        Log::Errorf("Cannot open the font '{}' at {} px: {}", path, pixelSize, TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    // Tests the style's own slot, not the path just opened, since FontPath may have returned the
    // normal file. For Normal this branch is not reached, because IsAvailable has already required
    // slot 0.
    if (paths_[static_cast<int>(style)].empty()) {
        // No file of its own: let the rasteriser embolden or slant the normal face.
        int ttfStyle = 0;
        if (style == FontStyle::Bold || style == FontStyle::BoldItalic)
            ttfStyle |= TTF_STYLE_BOLD;
        if (style == FontStyle::Italic || style == FontStyle::BoldItalic)
            ttfStyle |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(face, ttfStyle);
    }
    return face;
}

Font* FontLibrary::Get(FontStyle style, int pixelSize) {
    // Clamped before the key is built, so requests for 600 and 512 pixels share one entry.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(static_cast<int>(style), pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end())
        return it->second.get();
    // Logged once per library, since text may ask for its font every frame.
    if (!IsAvailable()) {
        if (!warned_) {
            Log::Error("No font found (DejaVu Sans): text is not drawn");
            warned_ = true;
        }
        return nullptr;
    }
    TTF_Font* face = OpenFace(style, pixelSize);
    if (!face)
        return nullptr;
    // Font's constructor is private and open to this class as a friend, so std::make_unique could
    // not call it.
    auto font = std::unique_ptr<Font>(new Font(*this, face, style, pixelSize));
    // The map holds the font by unique_ptr, so this address stays valid as more entries are added.
    Font* raw = font.get();
    fonts_.emplace(key, std::move(font));
    return raw;
}

// Packs cells left to right on shelves. On a fresh page a 20 x 30 cell lands at (1, 1) and the
// next starts at x = 22; once the row is full and 30 was its tallest cell, the next shelf starts
// at y = 1 + 30 + 1 = 32. An oversized request is cut to 1022, so callers must use the size in the
// returned rectangle.
Rect FontLibrary::Allocate(int w, int h, Texture2D*& page) {
    w = std::clamp(w, 1, kPageSize - 2);
    h = std::clamp(h, 1, kPageSize - 2);
    // The shelf must be closed before the page check below, which needs the new shelfY_ to tell
    // whether the cell still fits.
    if (pages_.empty() || shelfX_ + w + 1 > kPageSize) {
        shelfX_ = 1;
        shelfY_ += shelfHeight_ + 1;
        shelfHeight_ = 0;
    }
    // Only the newest page is filled; space left on earlier pages is not revisited.
    if (pages_.empty() || shelfY_ + h + 1 > kPageSize) {
        pages_.push_back(std::make_unique<Texture2D>("GlyphPage" + std::to_string(pages_.size()),
                                                     kPageSize, kPageSize,
                                                     Color32{255, 255, 255, 0}));
        shelfX_ = 1;
        shelfY_ = 1;
        shelfHeight_ = 0;
    }
    page = pages_.back().get();
    Rect r{static_cast<float>(shelfX_), static_cast<float>(shelfY_), static_cast<float>(w),
           static_cast<float>(h)};
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    return r;
}

}  // namespace platform
