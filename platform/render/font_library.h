// The fonts of the process: the system's DejaVu Sans faces, found at run time, opened
// per style and pixel size, and the glyph atlas pages their glyphs are drawn into.
// Search order: the assets' fonts folder, then the Debian locations.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/font.h"
#include "platform/render/texture.h"

namespace platform {

class FontLibrary {
  public:
    static FontLibrary& Shared();
    FontLibrary();
    ~FontLibrary();

    // A font file for the normal style was found and opened.
    bool IsAvailable() const;
    const std::string& FontPath(FontStyle style) const;

    // The face at that size (clamped to 1..512); nullptr when no font is available.
    // Styles without a file of their own fall back to the normal face.
    Font* Get(FontStyle style, int pixelSize);

    // The glyph pages (every glyph of every face lives in one of them).
    const std::vector<std::unique_ptr<Texture2D>>& pages() const { return pages_; }

    // --- used by Font ---
    // Opens another face of that style and size (for outline glyphs); nullptr on failure.
    _TTF_Font* OpenFace(FontStyle style, int pixelSize);
    // Reserves a w x h cell (1 pixel of padding around it) and returns its rectangle.
    Rect Allocate(int w, int h, Texture2D*& page);

  private:
    std::string paths_[4];
    std::map<std::pair<int, int>, std::unique_ptr<Font>> fonts_;  // (style, size)
    std::vector<std::unique_ptr<Texture2D>> pages_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool ttfReady_ = false;
    bool warned_ = false;
};

}  // namespace platform
