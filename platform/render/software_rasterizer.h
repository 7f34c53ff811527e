// Draws a RenderList into RGBA memory on the CPU: textured triangles with vertex
// colours, alpha or additive blending, clip rectangles, point-sampled textures. Spans
// are found per row and texture coordinates step in fixed point. A full design-size
// frame is more pixels than one core fills in a frame's time, so the target is cut into
// bands of rows drawn side by side by helper threads; they touch nothing but the target
// rows of their band and are done before Draw returns.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/render/render_list.h"

namespace platform {

class SoftwareRasterizer {
  public:
    // bands 0: one a hardware thread, at most 8.
    explicit SoftwareRasterizer(int bands = 0);
    ~SoftwareRasterizer();
    SoftwareRasterizer(const SoftwareRasterizer&) = delete;
    SoftwareRasterizer& operator=(const SoftwareRasterizer&) = delete;

    // Draws into `pixels` (width x height, row 0 at the top, `pitch` bytes a row).
    void SetTarget(std::uint8_t* pixels, int width, int height, int pitch) {
        pixels_ = pixels;
        width_ = width;
        height_ = height;
        pitch_ = pitch;
    }
    void Draw(const RenderList& list);

    // A texture's texels with their colour multiplied by their alpha, kept until the
    // texture changes: blending then needs one product a channel.
    struct PremultipliedTexture {
        int width = 0, height = 0;
        std::uint64_t version = 0;
        std::vector<std::uint32_t> texels;
    };

  private:
    const PremultipliedTexture* Premultiplied(const Texture2D* texture);
    void DrawBand(int band);
    void Worker(int band);
    struct ClipBox {
        int x0, y0, x1, y1;  // rows from the top, [x0, x1) x [y0, y1)
    };
    void Fill(const ClipBox& box, Color32 c);
    void Triangle(const Vertex& a, const Vertex& b, const Vertex& c,
                  const PremultipliedTexture* texture, BlendMode blend, const ClipBox& clip);
    ClipBox ToBox(const std::optional<PixelRect>& clip) const;

    std::uint8_t* pixels_ = nullptr;
    int width_ = 0, height_ = 0, pitch_ = 0;
    std::unordered_map<std::uint64_t, PremultipliedTexture> textures_;

    // The frame being drawn, shared read-only with the helpers.
    const RenderList* list_ = nullptr;
    std::vector<const PremultipliedTexture*> commandTextures_;
    int bands_ = 1;
    int bandRows_ = 0;
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable start_, done_;
    std::uint64_t generation_ = 0;
    int pending_ = 0;
    bool stopping_ = false;
};

}  // namespace platform
