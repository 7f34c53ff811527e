#include "platform/render/texture.h"

#include <atomic>

namespace platform {
namespace {
std::atomic<std::uint64_t> gNextTextureId{0};
}

Texture2D::Texture2D(std::string name, int width, int height, Color32 fill)
    : name_(std::move(name)),
      width_(width < 1 ? 1 : width),
      height_(height < 1 ? 1 : height),
      id_(++gNextTextureId),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

Color32 Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return {0, 0, 0, 0};
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
    ++version_;
}

}  // namespace platform
