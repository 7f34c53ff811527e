/*
 * Holds the pixels of a picture, given at once or produced on first use. Every constructor clamps
 * the size to at least 1 by 1 and takes a fresh id. A pixel list that does not match the size is
 * replaced by a transparent one, whether it comes from the caller or from a deferred source.
 */
#include "platform/render/texture.h"

#include <atomic>

namespace platform {
namespace {
// Ids start at 1; the atomic counter keeps them unique when textures are made on several threads.
std::atomic<std::uint64_t> gNextTextureId{0};
}

Texture2D::Texture2D(std::string name, int width, int height, Color32 fill)
    : name_(std::move(name)),
      width_(width < 1 ? 1 : width),
      height_(height < 1 ? 1 : height),
      id_(++gNextTextureId),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

Texture2D::Texture2D(std::string name, int width, int height, std::vector<Color32> pixels)
    : name_(std::move(name)),
      width_(width < 1 ? 1 : width),
      height_(height < 1 ? 1 : height),
      id_(++gNextTextureId),
      pixels_(std::move(pixels)) {
    if (pixels_.size() != static_cast<std::size_t>(width_) * height_)
        pixels_.assign(static_cast<std::size_t>(width_) * height_, Color32{0, 0, 0, 0});
}

std::unique_ptr<Texture2D> Texture2D::Deferred(std::string name, int width, int height,
                                               PixelSource source) {
    // make_unique cannot reach the private constructor, so new is called here.
    std::unique_ptr<Texture2D> texture(
        new Texture2D(std::move(name), width, height, DeferredTag{}));
    if (source)
        texture->pending_ = std::move(source);
    else
        texture->pixels_.assign(static_cast<std::size_t>(texture->width_) * texture->height_,
                                Color32{0, 0, 0, 0});
    return texture;
}

Texture2D::Texture2D(std::string name, int width, int height, DeferredTag)
    : name_(std::move(name)),
      width_(width < 1 ? 1 : width),
      height_(height < 1 ? 1 : height),
      id_(++gNextTextureId) {}

void Texture2D::MakePixels() const {
    // The source is moved out and pending_ cleared before the call, so it runs once and is freed
    // on return with whatever it captured.
    PixelSource source = std::move(pending_);
    pending_ = nullptr;
    pixels_ = source();
    if (pixels_.size() != static_cast<std::size_t>(width_) * height_)
        pixels_.assign(static_cast<std::size_t>(width_) * height_, Color32{0, 0, 0, 0});
}

Color32 Texture2D::GetPixel(int x, int y) const {
    EnsurePixels();
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return {0, 0, 0, 0};
    // Rows follow each other from the top: in a texture 4 wide, (2, 1) is index 1 * 4 + 2 = 6.
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
    EnsurePixels();
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
    ++version_;
}

}  // namespace platform
