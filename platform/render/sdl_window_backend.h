// Draws frames into the game window with an SDL renderer (accelerated when available,
// else SDL's software one) and shows each frame with vsync off.
#pragma once

#include <memory>
#include <string>

#include "platform/render/sdl_render_backend.h"

struct SDL_Window;

namespace platform {

class SdlWindowBackend final : public SdlRenderBackend {
  public:
    // Opens a resizable window of that size; nullptr (and the reason) on failure.
    static std::unique_ptr<SdlWindowBackend> Create(const std::string& title, int width, int height,
                                                    std::string* error = nullptr);
    ~SdlWindowBackend() override;

    SDL_Window* window() const { return window_; }
    std::uint32_t windowId() const;
    // Re-reads the drawable size after the window changed size.
    void RefreshSize();

  protected:
    void Present() override;
    bool RedrawBeforeRead() const override { return true; }

  private:
    SdlWindowBackend() = default;
    SDL_Window* window_ = nullptr;
};

}  // namespace platform
