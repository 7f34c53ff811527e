// A place frames are drawn to: the window, an off-screen surface, or nothing.
#pragma once

#include <string>

#include "platform/render/render_list.h"

namespace platform {

class IRenderBackend {
  public:
    virtual ~IRenderBackend() = default;
    // The drawable size in pixels (cameras and canvases use it as the screen).
    virtual int width() const = 0;
    virtual int height() const = 0;
    // False for the null backend: the render service then skips building the frame.
    virtual bool DrawsFrames() const = 0;
    // Draws the list (replacing the previous frame) and shows it where applicable.
    virtual void Submit(const RenderList& list) = 0;
    // Writes the last submitted frame as PNG; false (and an error logged) on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // Point-sampled (false) or smoothed (true) texture scaling, from anti-aliasing.
    virtual void SetSmoothScaling(bool /*smooth*/) {}
};

}  // namespace platform
