// A picture in memory: RGBA bytes, row 0 at the top. Backends upload it on first use and
// again whenever its version changes (the glyph atlas grows while the game runs).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/color32.h"

namespace platform {

enum class TextureFilter { Point, Bilinear };

class Texture2D {
  public:
    Texture2D(std::string name, int width, int height, Color32 fill = {0, 0, 0, 0});
    // Takes the pixels as they are (row 0 at the top); a list of the wrong size is replaced
    // by a transparent picture.
    Texture2D(std::string name, int width, int height, std::vector<Color32> pixels);
    // Made the first time anything reads or writes its pixels (a backend uploading it, a
    // screenshot, a test): a start that draws nothing never decodes the picture. A list of
    // the wrong size gives a transparent picture.
    using PixelSource = std::function<std::vector<Color32>()>;
    static std::unique_ptr<Texture2D> Deferred(std::string name, int width, int height,
                                               PixelSource source);
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Unique for the process; backends key their uploaded copies by it.
    std::uint64_t id() const { return id_; }
    // Bumped by every change; a backend re-uploads when it differs from its copy.
    std::uint64_t version() const { return version_; }
    TextureFilter filter() const { return filter_; }
    void SetFilter(TextureFilter f) { filter_ = f; }

    Color32 GetPixel(int x, int y) const;  // (0, 0) is the top-left texel
    void SetPixel(int x, int y, Color32 c);
    const std::vector<Color32>& pixels() const {
        EnsurePixels();
        return pixels_;
    }
    // Direct access for generators; call MarkChanged() when done.
    std::vector<Color32>& MutablePixels() {
        EnsurePixels();
        return pixels_;
    }
    // False while a deferred picture has not been made yet.
    bool HasPixels() const { return !pending_; }
    void MarkChanged() { ++version_; }

  private:
    struct DeferredTag {};
    Texture2D(std::string name, int width, int height, DeferredTag);
    void EnsurePixels() const {
        if (pending_)
            MakePixels();
    }
    void MakePixels() const;

    std::string name_;
    int width_;
    int height_;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
    TextureFilter filter_ = TextureFilter::Bilinear;
    mutable std::vector<Color32> pixels_;
    mutable PixelSource pending_;
};

}  // namespace platform
