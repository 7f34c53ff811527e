/*
 * Keeps an off-screen SDL surface as the frame and lets the rasteriser draw each submitted list
 * into it. Nothing is swapped or shown, so the pixels stay in the surface and ReadPixels can copy
 * them after Create, between submits.
 */
#include "platform/render/sdl_software_backend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/core/log.h"

namespace platform {

std::unique_ptr<SdlSoftwareBackend> SdlSoftwareBackend::Create(int width, int height,
                                                               std::string* error) {
    // Sizes outside 1 to 8192 are pulled in instead of refused, so the backend can differ from
    // what was asked; width() and height() tell the real size.
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error)
            *error = std::string("cannot make a surface: ") + SDL_GetError();
        return nullptr;
    }
    auto backend = std::unique_ptr<SdlSoftwareBackend>(new SdlSoftwareBackend());
    backend->surface_ = surface;
    backend->width_ = width;
    backend->height_ = height;
    // Opaque black, so a read before the first Submit gives a defined picture.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 255));
    return backend;
}

SdlSoftwareBackend::~SdlSoftwareBackend() {
    if (surface_)
        SDL_FreeSurface(surface_);
}

void SdlSoftwareBackend::Submit(const RenderList& list) {
    raster_->SetTarget(static_cast<std::uint8_t*>(surface_->pixels), width_, height_,
                       surface_->pitch);
    raster_->Draw(list);
}

std::optional<PixelImage> SdlSoftwareBackend::ReadPixels(std::string* error) const {
    if (!surface_) {
        if (error)
            *error = "no surface";
        return std::nullopt;
    }
    std::vector<Color32> px(static_cast<std::size_t>(width_) * height_);
    // Copied row by row because the surface's pitch may exceed width x 4 bytes, while px has
    // packed rows.
    for (int y = 0; y < height_; ++y)
        std::memcpy(&px[static_cast<std::size_t>(y) * width_],
                    static_cast<const std::uint8_t*>(surface_->pixels) +
                        static_cast<std::size_t>(y) * surface_->pitch,
                    static_cast<std::size_t>(width_) * 4);
    return PixelImage(width_, height_, std::move(px));
}

bool SdlSoftwareBackend::SaveScreenshot(const std::string& path) {
    std::string error;
    auto img = ReadPixels(&error);
    return SaveScreenshotPng(img, std::move(error), path);
}

}  // namespace platform
