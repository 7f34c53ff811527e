// An RGBA picture read back from a frame or a PNG file, for screenshots and their
// checks. Row 0 is the top row; PixelAtScreen takes bottom-left screen coordinates.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/color32.h"

namespace platform {

class PixelImage {
  public:
    PixelImage() = default;
    PixelImage(int width, int height, std::vector<Color32> pixels);

    // nullopt (and the reason in error) when the file cannot be read as an image.
    static std::optional<PixelImage> LoadPng(const std::string& path, std::string* error = nullptr);
    // Written through a temporary file renamed over the target; false on failure.
    bool SavePng(const std::string& path, std::string* error = nullptr) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    Color32 GetPixel(int x, int y) const;  // top-left origin; transparent outside
    Color32 PixelAtScreen(int x, int y) const { return GetPixel(x, height_ - 1 - y); }
    const std::vector<Color32>& pixels() const { return pixels_; }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
};

// Writes a backend's read-back frame as a PNG and logs the outcome; `image` empty means
// the read-back failed with `error`.
bool SaveScreenshotPng(const std::optional<PixelImage>& image, std::string error,
                       const std::string& path);

}  // namespace platform
