// The backend that draws nothing (headless runs without a screenshot).
#pragma once

#include "platform/render/i_render_backend.h"

namespace platform {

class NullRenderBackend final : public IRenderBackend {
  public:
    NullRenderBackend(int width = 1080, int height = 1920) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    bool DrawsFrames() const override { return false; }
    void Submit(const RenderList&) override {}
    bool SaveScreenshot(const std::string& path) override;

  private:
    int width_, height_;
};

}  // namespace platform
