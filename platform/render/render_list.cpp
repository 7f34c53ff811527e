/*
 * Collects a frame's geometry as shared vertex and index arrays plus an ordered list of commands,
 * each covering a run of indices. Sprites become quads, quads and meshes become triangles, and
 * these pass through AddTriangles, which applies the clip check and joins neighbouring draws with
 * the same state. Materials are worked into vertex colours on the way, and a shine material adds a
 * second, additive layer cut from the same triangles. Order matters throughout: later commands
 * paint over earlier ones.
 */
#include "platform/render/render_list.h"

#include <algorithm>
#include <cmath>

#include "platform/render/material.h"
#include "platform/render/sprite.h"

namespace platform {

// Rectangles that only touch count as disjoint, and the result then has zero size, never a
// negative one: x spans 0..10 and 20..30 give x 20, width 0.
PixelRect PixelRect::Intersect(const PixelRect& a, const PixelRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0)
        return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

void RenderList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    clip_.reset();
}

// Uses the given rect and not the current clip. As a command of another kind it also ends the
// running batch, so triangles added afterwards cannot slip in front of the clear.
void RenderList::AddClear(Color32 color, std::optional<PixelRect> rect) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Clear;
    c.clearColor = color;
    c.clip = rect;
    c.firstIndex = static_cast<std::uint32_t>(indices_.size());
    commands_.push_back(c);
}

// Only the last command is tried, since joining an older one would change the paint order. The
// reference points into commands_ and holds until the next command is added.
DrawCommand& RenderList::BatchFor(const Texture2D* texture, BlendMode blend) {
    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
        if (last.kind == DrawCommand::Kind::Triangles && last.texture == texture &&
            last.blend == blend && last.clip == clip_)
            return last;
    }
    DrawCommand c;
    c.texture = texture;
    c.blend = blend;
    c.clip = clip_;
    c.firstIndex = static_cast<std::uint32_t>(indices_.size());
    commands_.push_back(c);
    return commands_.back();
}

// Copies the caller's data to the end of the shared arrays. Indices count from the caller's first
// vertex and are shifted here: with 4 vertices already stored, index 2 becomes 6.
void RenderList::AddTriangles(const Texture2D* texture, const Vertex* vertices,
                              std::size_t vertexCount, const std::uint32_t* indices,
                              std::size_t indexCount, BlendMode blend) {
    if (vertexCount == 0 || indexCount < 3)
        return;
    if (clip_ && (clip_->width <= 0 || clip_->height <= 0))
        return;  // clipped away
    // Drops an incomplete last triangle: 8 indices become 6.
    indexCount -= indexCount % 3;
    DrawCommand& batch = BatchFor(texture, blend);
    // Must be read before the insert, while the size is still the position of the first new
    // vertex.
    auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    for (std::size_t i = 0; i < indexCount; ++i) {
        // An index past the vertices would read outside the list in the backend.
        std::uint32_t idx = indices[i] < vertexCount ? indices[i] : 0;
        indices_.push_back(base + idx);
    }
    batch.indexCount += static_cast<std::uint32_t>(indexCount);
}

void RenderList::AddQuad(const Texture2D* texture, const Vertex (&corners)[4], BlendMode blend) {
    static const std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, corners, 4, kQuad, 6, blend);
}

// The tint and greyscale are applied to vertex colours here rather than kept in the command, so
// meshes with different materials can still share a batch. A material that changes nothing skips
// the copy.
void RenderList::AddMesh(const Texture2D* texture, const Vertex* vertices, std::size_t vertexCount,
                         const std::uint32_t* indices, std::size_t indexCount,
                         const Material* material, BlendMode blend) {
    if (!material) {
        AddTriangles(texture, vertices, vertexCount, indices, indexCount, blend);
        return;
    }
    bool plain =
        material->color() == Color::White() && material->GetFloat(Material::kGreyscaleBlend) <= 0;
    if (plain) {
        AddTriangles(texture, vertices, vertexCount, indices, indexCount, blend);
    } else {
        scratch_.assign(vertices, vertices + vertexCount);
        for (auto& v : scratch_)
            v.color = Color32::FromColor(material->Apply(v.color.ToColor()));
        AddTriangles(texture, scratch_.data(), scratch_.size(), indices, indexCount, blend);
    }
    // Comes after the mesh itself because the band is added on top of its colours. It starts from
    // the caller's vertices, not the tinted copy.
    if (material->shader() == ShaderKind::Shine)
        AddShineBand(texture, vertices, vertexCount, indices, indexCount, *material);
}

// Corners run bottom-left, bottom-right, top-right, top-left. Flipping swaps texture coordinates
// and leaves the corners in place, so the position and winding of the quad stay the same.
void RenderList::AddSprite(const Sprite& sprite, const Vector2 (&corners)[4], Color color,
                           const Material* material, bool flipX, bool flipY) {
    Vector2 uv0 = sprite.uvMin(), uv1 = sprite.uvMax();  // top-left, bottom-right
    float u0 = uv0.x, u1 = uv1.x, vTop = uv0.y, vBottom = uv1.y;
    if (flipX)
        std::swap(u0, u1);
    if (flipY)
        std::swap(vTop, vBottom);
    Color32 c = Color32::FromColor(color);
    Vertex quad[4] = {{corners[0], {u0, vBottom}, c},
                      {corners[1], {u1, vBottom}, c},
                      {corners[2], {u1, vTop}, c},
                      {corners[3], {u0, vTop}, c}};
    static const std::uint32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    AddMesh(sprite.texture(), quad, 4, kQuad, 6, material);
}

namespace {
// Clips a convex polygon to t >= lo (sign +1) or t <= hi (sign -1), t linear in the
// vertex position, interpolating every attribute.
void ClipPolygon(std::vector<Vertex>& poly, std::vector<float>& ts, float limit, float sign,
                 std::vector<Vertex>& outPoly, std::vector<float>& outTs) {
    // The outputs are emptied before the inputs are read, so the two pairs must be different
    // vectors.
    outPoly.clear();
    outTs.clear();
    std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t j = (i + 1) % n;
        // The sign turns both kinds of limit into one test: zero or more is inside.
        float di = (ts[i] - limit) * sign, dj = (ts[j] - limit) * sign;
        if (di >= 0) {
            outPoly.push_back(poly[i]);
            outTs.push_back(ts[i]);
        }
        // The edge crosses the limit, so di and dj differ and the division is sound. From t 0.2 to
        // 0.6 with limit 0.3 and sign +1, di is -0.1 and dj 0.3, so f is 0.25 and the new point
        // lies at t 0.3.
        if ((di >= 0) != (dj >= 0)) {
            float f = di / (di - dj);
            const Vertex& a = poly[i];
            const Vertex& b = poly[j];
            Vertex v;
            v.position = Vector2::Lerp(a.position, b.position, f);
            v.uv = Vector2::Lerp(a.uv, b.uv, f);
            auto lerp8 = [f](std::uint8_t x, std::uint8_t y) {
                return static_cast<std::uint8_t>(std::lround(x + (y - x) * f));
            };
            v.color = {lerp8(a.color.r, b.color.r), lerp8(a.color.g, b.color.g),
                       lerp8(a.color.b, b.color.b), lerp8(a.color.a, b.color.a)};
            outPoly.push_back(v);
            outTs.push_back(ts[i] + (ts[j] - ts[i]) * f);
        }
    }
}
}  // namespace

// Gives every vertex a position t across the bounding box, cuts each triangle down to the strip
// around the band's centre, and colours the pieces by their distance from that centre. Texture
// coordinates are interpolated along, so the band follows the picture's own texture.
void RenderList::AddShineBand(const Texture2D* texture, const Vertex* vertices,
                              std::size_t vertexCount, const std::uint32_t* indices,
                              std::size_t indexCount, const Material& material) {
    // The lower limit keeps the division by halfWidth further down away from zero. With half width
    // 0.25, location 0.5 puts the centre at -0.25 + 0.5 * 1.5 = 0.5.
    float halfWidth = std::max(material.GetFloat(Material::kShineWidth), 0.01f);
    // Location 0 and 1 put the band just off either side, so a sweep enters and leaves.
    float center = -halfWidth + material.GetFloat(Material::kShineLocation) * (1 + 2 * halfWidth);
    Color shine = material.GetColor(Material::kShineColor);
    if (shine.a <= 0 || vertexCount == 0)
        return;

    float minX = vertices[0].position.x, maxX = minX, minY = vertices[0].position.y, maxY = minY;
    for (std::size_t i = 1; i < vertexCount; ++i) {
        minX = std::min(minX, vertices[i].position.x);
        maxX = std::max(maxX, vertices[i].position.x);
        minY = std::min(minY, vertices[i].position.y);
        maxY = std::max(maxY, vertices[i].position.y);
    }
    // The floor avoids dividing by zero for a flat mesh. Dividing by 1.3 below keeps t within
    // 0..1: the corner at maxX, maxY gives (1 + 0.3) / 1.3 = 1.
    float w = std::max(maxX - minX, 1e-3f), h = std::max(maxY - minY, 1e-3f);
    // A slightly slanted band: across the width, leaning with the height.
    auto param = [&](Vector2 p) { return ((p.x - minX) / w + 0.3f * (p.y - minY) / h) / 1.3f; };

    std::vector<Vertex> poly, tmp;
    std::vector<float> ts, tmpTs;
    std::vector<Vertex> out;
    std::vector<std::uint32_t> outIdx;
    for (std::size_t tri = 0; tri + 2 < indexCount; tri += 3) {
        // The band is brightest at its centre and fades to both edges. Colours blend linearly
        // between vertices, so each half is cut separately to put vertices on the centre line; in
        // one piece the peak would be lost.
        for (int side = 0; side < 2; ++side) {
            float lo = side == 0 ? center - halfWidth : center;
            float hi = side == 0 ? center : center + halfWidth;
            poly.clear();
            ts.clear();
            for (int k = 0; k < 3; ++k) {
                // A bad index falls back to vertex 0, as in AddTriangles, so the band matches the
                // mesh beneath it.
                std::uint32_t idx = indices[tri + k];
                if (idx >= vertexCount)
                    idx = 0;
                poly.push_back(vertices[idx]);
                ts.push_back(param(vertices[idx].position));
            }
            ClipPolygon(poly, ts, lo, 1, tmp, tmpTs);
            if (tmp.size() < 3)
                continue;
            // The second cut writes back into poly and ts, which then hold the finished piece.
            ClipPolygon(tmp, tmpTs, hi, -1, poly, ts);
            if (poly.size() < 3)
                continue;
            // Twice the signed area by the shoelace sum; its absolute value is tested, so either
            // winding passes.
            float area = 0;
            for (std::size_t k = 0, j = poly.size() - 1; k < poly.size(); j = k++)
                area += poly[j].position.x * poly[k].position.y -
                        poly[k].position.x * poly[j].position.y;
            if (std::fabs(area) < 1e-3f)
                continue;  // a sliver where the band only touches
            auto first = static_cast<std::uint32_t>(out.size());
            for (std::size_t k = 0; k < poly.size(); ++k) {
                // Full at the centre and zero at the edges: with centre 0.5 and half width 0.25, t
                // 0.625 gives 0.5.
                float intensity = std::clamp(1 - std::fabs(ts[k] - center) / halfWidth, 0.0f, 1.0f);
                // The vertex's own alpha scales the band, so a faded picture gets a faded shine.
                float a = shine.a * intensity * (poly[k].color.a / 255.0f);
                Vertex v = poly[k];
                v.color = Color32::FromColor({shine.r, shine.g, shine.b, a});
                out.push_back(v);
            }
            // A clipped triangle stays convex, so a fan from its first vertex fills it: five
            // vertices give 0-1-2, 0-2-3 and 0-3-4.
            for (std::size_t k = 1; k + 1 < poly.size(); ++k) {
                outIdx.push_back(first);
                outIdx.push_back(first + static_cast<std::uint32_t>(k));
                outIdx.push_back(first + static_cast<std::uint32_t>(k + 1));
            }
        }
    }
    // All pieces go in with one call, after every triangle has been read, and come under the
    // current clip like other geometry.
    if (!outIdx.empty())
        AddTriangles(texture, out.data(), out.size(), outIdx.data(), outIdx.size(),
                     BlendMode::Additive);
}

}  // namespace platform
