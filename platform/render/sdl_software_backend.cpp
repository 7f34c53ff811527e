#include "platform/render/sdl_software_backend.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace platform {

std::unique_ptr<SdlSoftwareBackend> SdlSoftwareBackend::Create(int width, int height, std::string* error) {
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) *error = std::string("cannot make a surface: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        if (error) *error = std::string("cannot make the software renderer: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    auto backend = std::unique_ptr<SdlSoftwareBackend>(new SdlSoftwareBackend());
    backend->surface_ = surface;
    backend->Init(renderer, width, height);
    return backend;
}

SdlSoftwareBackend::~SdlSoftwareBackend() {
    DestroyRenderer();
    if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace platform
