// Draws frames into an off-screen SDL surface on the CPU (our own rasteriser: SDL's
// software renderer is an order of magnitude too slow for a full design-size frame).
// Needs no display; screenshots come from here.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/render/i_render_backend.h"
#include "platform/render/pixel_image.h"
#include "platform/render/software_rasterizer.h"

struct SDL_Surface;

namespace platform {

class SdlSoftwareBackend final : public IRenderBackend {
  public:
    // nullptr (and the reason in error) when the surface cannot be made.
    static std::unique_ptr<SdlSoftwareBackend> Create(int width = 1080, int height = 1920,
                                                      std::string* error = nullptr);
    ~SdlSoftwareBackend() override;

    int width() const override { return width_; }
    int height() const override { return height_; }
    bool DrawsFrames() const override { return true; }
    void Submit(const RenderList& list) override;
    bool SaveScreenshot(const std::string& path) override;

    // The pixels of the last frame.
    std::optional<PixelImage> ReadPixels(std::string* error = nullptr) const;

  private:
    SdlSoftwareBackend() = default;
    SDL_Surface* surface_ = nullptr;
    int width_ = 0, height_ = 0;
    std::unique_ptr<SoftwareRasterizer> raster_ = std::make_unique<SoftwareRasterizer>();
};

}  // namespace platform
