// One frame's drawing as backend-neutral commands: clears and batches of textured,
// vertex-coloured triangles with a blend mode and an optional clip rectangle.
// Positions are screen pixels with the origin at the bottom left and y up (the same
// space as Camera::WorldToScreenPoint and pointer positions); backends flip as needed.
// Consecutive triangles with the same texture, blend and clip share one batch.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/color32.h"

namespace platform {

class Texture2D;
class Material;
class Sprite;

struct Vertex {
    Vector2 position;  // screen pixels, bottom-left origin
    Vector2 uv;        // 0..1 across the texture, v down
    Color32 color;
};

enum class BlendMode : std::uint8_t { Alpha, Additive };

// A pixel rectangle in screen space (bottom-left origin).
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
    bool Contains(int px, int py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    // The overlap of both (empty when they do not meet).
    static PixelRect Intersect(const PixelRect& a, const PixelRect& b);
};

struct DrawCommand {
    enum class Kind : std::uint8_t { Clear, Triangles };
    Kind kind = Kind::Triangles;
    // Clear: fills `clip` (or the whole target) with the colour.
    Color32 clearColor{0, 0, 0, 255};
    // Triangles: indices [firstIndex, firstIndex + indexCount) of the list.
    const Texture2D* texture = nullptr;  // nullptr: plain vertex colours
    BlendMode blend = BlendMode::Alpha;
    std::optional<PixelRect> clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class RenderList {
  public:
    void Clear();  // empties the list for the next frame, keeping its storage

    // Clears a rectangle (or the whole target) to a colour.
    void AddClear(Color32 color, std::optional<PixelRect> rect = std::nullopt);

    // Clip applied to every triangle added until changed (nullopt: none).
    void SetClip(std::optional<PixelRect> clip) { clip_ = clip; }
    const std::optional<PixelRect>& clip() const { return clip_; }

    // Triangles over `texture` (nullptr for untextured), indices into `vertices`.
    void AddTriangles(const Texture2D* texture, const Vertex* vertices, std::size_t vertexCount,
                      const std::uint32_t* indices, std::size_t indexCount,
                      BlendMode blend = BlendMode::Alpha);
    // A quad of four corners in order bottom-left, bottom-right, top-right, top-left.
    void AddQuad(const Texture2D* texture, const Vertex (&corners)[4],
                 BlendMode blend = BlendMode::Alpha);

    // Geometry drawn with a material: the tint and grey-out go into the vertex colours,
    // and a Shine material adds its bright band over the same shape (masked by the
    // texture's alpha). Use this for every sprite, image and glyph mesh.
    void AddMesh(const Texture2D* texture, const Vertex* vertices, std::size_t vertexCount,
                 const std::uint32_t* indices, std::size_t indexCount, const Material* material,
                 BlendMode blend = BlendMode::Alpha);
    // A sprite's rectangle mapped onto four screen corners (bottom-left, bottom-right,
    // top-right, top-left), flipped as asked, through the material (nullptr: default).
    void AddSprite(const Sprite& sprite, const Vector2 (&corners)[4], Color color,
                   const Material* material = nullptr, bool flipX = false, bool flipY = false);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::size_t triangleCount() const { return indices_.size() / 3; }

  private:
    void AddShineBand(const Texture2D* texture, const Vertex* vertices, std::size_t vertexCount,
                      const std::uint32_t* indices, std::size_t indexCount,
                      const Material& material);
    DrawCommand& BatchFor(const Texture2D* texture, BlendMode blend);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawCommand> commands_;
    std::optional<PixelRect> clip_;
    std::vector<Vertex> scratch_;
};

}  // namespace platform
