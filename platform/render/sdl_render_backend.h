// Drawing a RenderList with an SDL_Renderer: the textures uploaded on demand (and again
// when their version changes), batches as SDL_RenderGeometry calls, clip rectangles,
// read-back of the frame for screenshots. The window and the off-screen surface
// backends build on it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/i_render_backend.h"
#include "platform/render/pixel_image.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class Texture2D;

class SdlRenderBackend : public IRenderBackend {
  public:
    ~SdlRenderBackend() override;

    int width() const override { return width_; }
    int height() const override { return height_; }
    bool DrawsFrames() const override { return true; }
    void Submit(const RenderList& list) override;
    bool SaveScreenshot(const std::string& path) override;
    void SetSmoothScaling(bool smooth) override { smooth_ = smooth; }

    // The pixels of the last submitted frame.
    std::optional<PixelImage> ReadPixels(std::string* error = nullptr);

  protected:
    SdlRenderBackend() = default;
    // Takes ownership of the renderer.
    void Init(SDL_Renderer* renderer, int width, int height);
    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    virtual void Present() {}
    // True where the frame shown is gone once presented (a window's back buffer).
    virtual bool RedrawBeforeRead() const { return false; }
    void Draw(const RenderList& list);
    void DestroyRenderer();
    SDL_Renderer* renderer() const { return renderer_; }

  private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        bool smooth = true;
    };
    SDL_Texture* TextureFor(const Texture2D* t);
    void AvoidRectShortcut(const std::vector<Vertex>& verts, const std::uint32_t* idx,
                           std::uint32_t count);

    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;
    bool smooth_ = true;
    bool software_ = false;
    std::unordered_map<std::uint64_t, Uploaded> textures_;
    RenderList last_;  // kept for read-back where the frame is gone after showing
    std::vector<float> xy_;
    std::vector<std::uint8_t> colors_;  // SDL_Color, 4 bytes a vertex
    std::vector<float> uv_;
    std::vector<int> indices_;
};

}  // namespace platform
