// Draws frames into an off-screen SDL surface with SDL's software renderer: needs no
// display (works with the dummy video driver); screenshots come from here.
#pragma once

#include <memory>
#include <string>

#include "platform/render/sdl_render_backend.h"

struct SDL_Surface;

namespace platform {

class SdlSoftwareBackend final : public SdlRenderBackend {
public:
    // nullptr (and the reason in error) when the surface or renderer cannot be made.
    static std::unique_ptr<SdlSoftwareBackend> Create(int width = 1080, int height = 1920,
                                                      std::string* error = nullptr);
    ~SdlSoftwareBackend() override;

private:
    SdlSoftwareBackend() = default;
    SDL_Surface* surface_ = nullptr;
};

}  // namespace platform
