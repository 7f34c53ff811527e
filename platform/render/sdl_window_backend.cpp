/*
 * Opens a resizable window with an SDL renderer and adds to the shared drawing code the showing of
 * a frame and the tracking of the drawable size. RefreshSize has to be called after a resize,
 * because drawing uses the stored size for its y flip.
 */
#include "platform/render/sdl_window_backend.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/core/log.h"

namespace platform {

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Create(const std::string& title, int width,
                                                           int height, std::string* error) {
    width = std::clamp(width, 64, 8192);
    height = std::clamp(height, 64, 8192);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        if (error)
            *error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        if (error)
            *error = std::string("cannot make a renderer for the window: ") + SDL_GetError();
        // No backend owns the window yet, so it is closed here.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    auto backend = std::unique_ptr<SdlWindowBackend>(new SdlWindowBackend());
    backend->window_ = window;
    // On a high-DPI screen the output has more pixels than the window has units, 1080 x 1920 for
    // 540 x 960 at scale 2; drawing needs pixels.
    int w = width, h = height;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    backend->Init(renderer, w, h);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        Log::Infof("Window {} x {} drawn with the '{}' renderer", w, h, info.name);
    return backend;
}

SdlWindowBackend::~SdlWindowBackend() {
    // The renderer belongs to the window, so it goes first; the base destructor would run too
    // late.
    DestroyRenderer();
    if (window_)
        SDL_DestroyWindow(window_);
}

std::uint32_t SdlWindowBackend::windowId() const {
    return window_ ? SDL_GetWindowID(window_) : 0;
}

void SdlWindowBackend::RefreshSize() {
    int w = width(), h = height();
    // A failed query or a zero size leaves the last size in place.
    if (renderer() && SDL_GetRendererOutputSize(renderer(), &w, &h) == 0 && w > 0 && h > 0)
        Resize(w, h);
}

void SdlWindowBackend::Present() {
    if (renderer())
        SDL_RenderPresent(renderer());
}

}  // namespace platform
