/*
 * Generates the triangles for plain, nine-slice and partly filled images, appending them to the
 * caller's mesh. Except in the nine-slice, which computes its own cuts, every vertex gets its UV
 * from its place in the full rectangle, so a partial fill uncovers the picture instead of
 * squeezing it. Linear fills are one cut-down quad; a radial fill is a fan of triangles around the
 * centre. Degenerate pieces are dropped before they reach the mesh.
 */
#include "platform/ui/image_geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

Vector2 UvAt(Rect rect, Rect uv, Vector2 p) {
    float u = rect.width != 0 ? (p.x - rect.x) / rect.width : 0;
    float v = rect.height != 0 ? (p.y - rect.y) / rect.height : 0;
    // v is flipped because positions grow upwards and texture rows downwards: the bottom edge gets
    // uv.y + uv.height. A rect without width or height uses 0 for that axis instead of dividing by
    // zero.
    return {uv.x + u * uv.width, uv.y + (1 - v) * uv.height};
}

UiVertex At(Rect rect, Rect uv, Vector2 p, Color c) {
    return {p, UvAt(rect, uv, p), c};
}

// `part` is the piece to draw, while `rect` stays the whole image that the UVs are measured
// against.
void Quad(UiMesh& m, Rect rect, Rect uv, Rect part, Color c) {
    if (part.width <= 0 || part.height <= 0)
        return;
    m.AddQuad(
        At(rect, uv, {part.xMin(), part.yMin()}, c), At(rect, uv, {part.xMin(), part.yMax()}, c),
        At(rect, uv, {part.xMax(), part.yMax()}, c), At(rect, uv, {part.xMax(), part.yMin()}, c));
}

// The point where a ray from the centre at `angle` (radians, 0 = +x, counter-clockwise)
// leaves the square [-1, 1]^2.
Vector2 SquareEdge(float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    // The larger of the two is at least about 0.707, so the division is sound. At 30 degrees
    // (0.866, 0.5) becomes (1, 0.577), on the right edge.
    float m = std::max(std::fabs(c), std::fabs(s));
    return {c / m, s / m};
}

}  // namespace

void ImageGeometry::Simple(UiMesh& mesh, Rect rect, Rect uv, Color color) {
    Quad(mesh, rect, uv, rect, color);
}

void ImageGeometry::Sliced(UiMesh& mesh, Rect rect, Rect uv, Vector2 spriteSize, SliceBorder b,
                           bool fillCenter, Color color) {
    // The UV cuts below divide by the sprite size.
    if (spriteSize.x <= 0 || spriteSize.y <= 0) {
        Simple(mesh, rect, uv, color);
        return;
    }
    // Borders wider than the rect shrink together so the corners never overlap.
    float sx = b.left + b.right > rect.width && b.left + b.right > 0
                   ? rect.width / (b.left + b.right)
                   : 1.0f;
    float sy = b.bottom + b.top > rect.height && b.bottom + b.top > 0
                   ? rect.height / (b.bottom + b.top)
                   : 1.0f;
    // Four cut lines per axis bound the three columns and rows. Borders of 10 + 10 in a rect 10
    // wide give sx = 0.5, so both inner cuts fall 5 in and the middle column vanishes.
    float xs[4] = {rect.xMin(), rect.xMin() + b.left * sx, rect.xMax() - b.right * sx, rect.xMax()};
    float ys[4] = {rect.yMin(), rect.yMin() + b.bottom * sy, rect.yMax() - b.top * sy, rect.yMax()};
    // The UV cuts use the unshrunk borders, so a squeezed corner still shows its whole piece of
    // the sprite.
    float us[4] = {uv.x, uv.x + uv.width * b.left / spriteSize.x,
                   uv.x + uv.width * (1 - b.right / spriteSize.x), uv.x + uv.width};
    // v runs down: the bottom of the sprite is at the largest v.
    float vs[4] = {uv.y + uv.height, uv.y + uv.height * (1 - b.bottom / spriteSize.y),
                   uv.y + uv.height * b.top / spriteSize.y, uv.y};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter)
                continue;
            // Skips columns and rows that shrinking or an exact fit left empty.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j])
                continue;
            mesh.AddQuad({{xs[i], ys[j]}, {us[i], vs[j]}, color},
                         {{xs[i], ys[j + 1]}, {us[i], vs[j + 1]}, color},
                         {{xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}, color},
                         {{xs[i + 1], ys[j]}, {us[i + 1], vs[j]}, color});
        }
    }
}

void ImageGeometry::Filled(UiMesh& mesh, Rect rect, Rect uv, FillMethod method, int origin,
                           bool clockwise, float amount, Color color) {
    amount = mathf::Clamp01(amount);
    if (amount <= 0)
        return;
    if (method == FillMethod::Horizontal) {
        float w = rect.width * amount;
        Rect part = origin == static_cast<int>(FillOrigin::Right)
                        ? Rect{rect.xMax() - w, rect.y, w, rect.height}
                        : Rect{rect.x, rect.y, w, rect.height};
        Quad(mesh, rect, uv, part, color);
        return;
    }
    if (method == FillMethod::Vertical) {
        float h = rect.height * amount;
        Rect part = origin == static_cast<int>(FillOrigin::Top)
                        ? Rect{rect.x, rect.yMax() - h, rect.width, h}
                        : Rect{rect.x, rect.y, rect.width, h};
        Quad(mesh, rect, uv, part, color);
        return;
    }
    // From here on the sweep is less than a full turn, so its start and end are different points.
    if (amount >= 1) {
        Simple(mesh, rect, uv, color);
        return;
    }
    // The sweep is worked out on a unit square and stretched onto the rect, so each
    // quarter of the fill covers one quarter of the image whatever its aspect.
    static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};
    // The table is indexed by RadialOrigin's values, Bottom first at -90 degrees; the clamp keeps
    // other numbers inside it.
    int o = std::clamp(origin, 0, 3);
    float start = kStart[o];
    float sweep = amount * 2 * kPi * (clockwise ? -1.0f : 1.0f);
    Vector2 centre = rect.center();
    auto toRect = [&](Vector2 q) {
        return Vector2{centre.x + q.x * rect.width / 2, centre.y + q.y * rect.height / 2};
    };
    std::vector<Vector2> boundary{SquareEdge(start)};
    // The square's corners (odd multiples of 45 degrees) passed by the sweep, in order.
    float dir = clockwise ? -1.0f : 1.0f;
    float length = std::fabs(sweep);
    std::vector<float> passed;
    for (int k = -8; k <= 8; ++k) {
        float corner = kPi / 4 + k * kPi / 2;
        // t is how far along the sweep a corner lies, in either direction. Half a turn clockwise
        // from the bottom passes -135 and -225 degrees, at t = 45 and 135 degrees. The small
        // margins leave out a corner that coincides with an end of the sweep, as the ends are
        // added separately.
        float t = (corner - start) * dir;
        if (t > 1e-5f && t < length - 1e-5f)
            passed.push_back(t);
    }
    // k counts upwards, so a clockwise sweep finds its corners last one first.
    std::sort(passed.begin(), passed.end());
    for (float t : passed)
        boundary.push_back(SquareEdge(start + dir * t));
    boundary.push_back(SquareEdge(start + sweep));
    UiVertex c = At(rect, uv, centre, color);
    for (std::size_t i = 0; i + 1 < boundary.size(); ++i) {
        Vector2 a = toRect(boundary[i]), b = toRect(boundary[i + 1]);
        // An edge this short would add a triangle with practically no area.
        if ((a - b).SqrMagnitude() < 1e-10f)
            continue;
        mesh.AddTriangle(c, At(rect, uv, a, color), At(rect, uv, b, color));
    }
}

Rect ImageGeometry::PreserveAspect(Rect rect, Vector2 spriteSize, Vector2 pivot) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.width <= 0 || rect.height <= 0)
        return rect;
    float spriteRatio = spriteSize.x / spriteSize.y;
    float rectRatio = rect.width / rect.height;
    Rect r = rect;
    // A relatively wider sprite keeps the full width and gives up height; the pivot shares out the
    // spare room. A 100 x 50 sprite in a 100 x 200 rect is 50 high, at the bottom for pivot y 0
    // and 75 up for 0.5.
    if (spriteRatio > rectRatio) {
        float h = rect.width / spriteRatio;
        r.y = rect.y + (rect.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = rect.height * spriteRatio;
        r.x = rect.x + (rect.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

}  // namespace platform
