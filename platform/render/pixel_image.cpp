/*
 * Keeps an RGBA picture in memory and moves it to and from PNG files through SDL. Loading converts
 * whatever was decoded to four bytes per pixel and packs the rows without padding; saving lends
 * those pixels to a surface, encodes them to a temporary file and renames that over the target.
 * Failures come back as nullopt or false with a reason in the caller's error string, which the
 * screenshot helper turns into a log line.
 */
#include "platform/render/pixel_image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include <unistd.h>

#include "platform/core/log.h"

namespace platform {

PixelImage::PixelImage(int width, int height, std::vector<Color32> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    // GetPixel indexes by width and height alone, so a mismatch becomes an empty picture: 2 x 2
    // with three pixels turns into 0 x 0.
    if (width_ < 0 || height_ < 0 || pixels_.size() != static_cast<std::size_t>(width_) * height_) {
        width_ = height_ = 0;
        pixels_.clear();
    }
}

Color32 PixelImage::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return {0, 0, 0, 0};
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

std::optional<PixelImage> PixelImage::LoadPng(const std::string& path, std::string* error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        if (error)
            *error = std::string("cannot read '") + path + "': " + IMG_GetError();
        return std::nullopt;
    }
    // RGBA32 means the bytes lie in memory as R, G, B, A on either byte order, which the raw copy
    // into Color32 below relies on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) {
        if (error)
            *error = std::string("cannot convert '") + path + "': " + SDL_GetError();
        return std::nullopt;
    }
    std::vector<Color32> px(static_cast<std::size_t>(s->w) * s->h);
    // SDL may pad a row, making pitch larger than width * 4, so rows are copied one by one.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&px[static_cast<std::size_t>(y) * s->w],
                    static_cast<std::uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
    PixelImage img(s->w, s->h, std::move(px));
    SDL_FreeSurface(s);
    return img;
}

bool PixelImage::SavePng(const std::string& path, std::string* error) const {
    if (empty()) {
        if (error)
            *error = "no picture to write";
        return false;
    }
    // The surface borrows pixels_ without copying, hence the const_cast; freeing it later leaves
    // the pixels alone.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels_.data()), width_, height_,
                                           32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (error)
            *error = SDL_GetError();
        return false;
    }
    // Written beside the target and renamed over it: a reader never sees half a file.
    std::string tmp = path + ".tmp" + std::to_string(::getpid());
    int rc = IMG_SavePNG(s, tmp.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        if (error)
            *error = std::string("cannot write '") + path + "': " + IMG_GetError();
        std::remove(tmp.c_str());
        return false;
    }
    // The encoder has closed its file, so it is reopened to push the data to disk before the
    // rename makes it visible.
    if (FILE* f = std::fopen(tmp.c_str(), "rb+")) {
        std::fflush(f);
        ::fsync(fileno(f));
        std::fclose(f);
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        if (error)
            *error = std::string("cannot write '") + path + "': " + ec.message();
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

bool SaveScreenshotPng(const std::optional<PixelImage>& image, std::string error,
                       const std::string& path) {
    // On entry error holds the read-back's reason; SavePng replaces it only when there was an
    // image to write.
    if (!image || !image->SavePng(path, &error)) {
        Log::Errorf("Screenshot not written to '{}': {}", path, error);
        return false;
    }
    Log::Infof("Screenshot written to '{}' ({} x {})", path, image->width(), image->height());
    return true;
}

}  // namespace platform
