// Shape drawing: every shape is painted from signed distance functions (distance in
// pixels, negative inside), which gives anti-aliased edges at one sample a pixel. Icons
// are layers painted over each other, white and greys, so a tint colours them.
#include "platform/render/atlas_drawing.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace platform {
namespace {

// The result of one sample: alpha is opacity, and shade is a grey from 0 to 1 that Draw writes to
// red, green and blue alike.
struct Paint {
    float alpha = 0;
    float shade = 1;
};
using Painter = std::function<Paint(float x, float y)>;
using Polygon = std::vector<Vector2>;

// Turns a signed distance into opacity over a ramp one pixel wide: -0.5 or less gives 1, 0 gives
// 0.5, and 0.5 or more gives 0.
float Coverage(float d) {
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}

float CircleD(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

// Measures to a box shrunk by the radius, then subtracts the radius to round the corners; the
// radius must not exceed either half size. With half sizes 10 and radius 2, a point 13 to the
// right of the centre has qx = 5 and qy = -8, giving 5 - 2 = 3. At the centre both are -8, giving
// -10.
float BoxD(float x, float y, float cx, float cy, float hw, float hh, float radius = 0) {
    float qx = std::fabs(x - cx) - (hw - radius), qy = std::fabs(y - cy) - (hh - radius);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Signed distance to a simple polygon (either winding).
float PolygonD(float x, float y, const Polygon& poly) {
    // Holds the squared distance until the loop ends, so one square root is enough.
    float d = 1e30f;
    bool inside = false;
    std::size_t n = poly.size();
    // j trails i and starts at the last point, so the closing edge is included.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        Vector2 a = poly[j], b = poly[i];
        Vector2 e = b - a, w = Vector2{x, y} - a;
        // Position of the nearest point along the edge, clamped to its ends. The floor on the
        // squared length avoids a division by zero when two neighbouring points coincide.
        float t = std::clamp(Vector2::Dot(w, e) / std::max(Vector2::Dot(e, e), 1e-9f), 0.0f, 1.0f);
        Vector2 q = w - e * t;
        d = std::min(d, q.SqrMagnitude());
        // Even-odd test with a ray towards +x: each edge crossed flips the state. Comparing both
        // ends with the same strict test skips horizontal edges, so the division by b.y - a.y
        // never meets zero.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    d = std::sqrt(d);
    return inside ? -d : d;
}

// Layers painted in order; a negative shade cuts a hole instead.
struct Layer {
    std::function<float(float, float)> distance;
    float shade;
};

// Blends each layer over the result so far. A layer of shade 0.5 at coverage 0.5 over opaque white
// gives alpha 0.5 + 1 * 0.5 = 1 and shade 0.25 + 0.5 = 0.75.
Painter Layers(std::vector<Layer> layers) {
    return [layers = std::move(layers)](float x, float y) {
        Paint p{0, 0};
        for (const auto& l : layers) {
            float c = Coverage(l.distance(x, y));
            if (c <= 0)
                continue;
            if (l.shade < 0) {
                // A hole only thins what is already painted; layers after it can paint into the
                // same place again, so the order of the list matters.
                p.alpha *= (1 - c);
                continue;
            }
            float a = c + p.alpha * (1 - c);
            // Dividing by the new alpha keeps the shade independent of opacity, so soft edges do
            // not darken.
            p.shade = a > 0 ? (l.shade * c + p.shade * p.alpha * (1 - c)) / a : l.shade;
            p.alpha = a;
        }
        return p;
    };
}

// Ten points 36 degrees apart, counter-clockwise from the top, alternating between the outer and
// inner radius.
Polygon Star(float outer, float inner, float cx, float cy) {
    Polygon p;
    for (int i = 0; i < 10; ++i) {
        float a = (90 + i * 36) * kDeg2Rad;
        float r = i % 2 == 0 ? outer : inner;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}

// Circumscribed: the polygon holds the whole circle, so no painted pixel falls outside.
Polygon RegularPolygon(int sides, float r, float cx = 0, float cy = 0) {
    Polygon p;
    // Moves the corners out so that the middle of each side touches the circle: 32 sides around
    // 63.5 put the corners at about 63.81.
    r /= std::cos(kPi / sides);
    for (int i = 0; i < sides; ++i) {
        float a = 2 * kPi * i / sides;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}

// Walks the corners counter-clockwise from the bottom right, each sweeping 90 degrees from where
// the last one stopped. Both ends of a sweep are included, so the default gives 5 points a corner,
// 20 in all.
Polygon RoundedRectPolygon(float hw, float hh, float r, int stepsPerCorner = 4) {
    Polygon p;
    const Vector2 centers[4] = {
        {hw - r, -hh + r}, {hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}};
    for (int c = 0; c < 4; ++c) {
        for (int s = 0; s <= stepsPerCorner; ++s) {
            float a = (-90 + c * 90 + 90.0f * s / stepsPerCorner) * kDeg2Rad;
            p.push_back({centers[c].x + r * std::cos(a), centers[c].y + r * std::sin(a)});
        }
    }
    return p;
}

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the line from
// o to a, zero when the three are in line.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Monotone chain: the lower side is built left to right, the upper side back again, which gives a
// counter-clockwise hull. Points in line with their neighbours are dropped. Fewer than three
// distinct points come back as they are.
Polygon ConvexHull(std::vector<Vector2> pts) {
    std::sort(pts.begin(), pts.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Needs the sort above, which brings equal points next to each other.
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    if (pts.size() < 3)
        return pts;
    Polygon hull(2 * pts.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    // t keeps the finished lower chain out of reach, so this pass can pop only points it has added
    // itself.
    for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0)
            --k;
        hull[k++] = pts[i - 1];
    }
    // The upper pass ends on the starting point again; the repeat is cut off.
    hull.resize(k - 1);
    return hull;
}

// Douglas-Peucker on an open chain: keeps the points farther than epsilon from the
// chord between the kept ones.
void SimplifyChain(const Polygon& in, std::size_t lo, std::size_t hi, float epsilon,
                   std::vector<bool>& keep) {
    if (hi <= lo + 1)
        return;
    float best = -1;
    std::size_t at = lo;
    // Cross divided by the chord length is the height above the chord. The floor keeps the
    // division valid when both ends coincide.
    float len = std::max(Vector2::Distance(in[lo], in[hi]), 1e-6f);
    for (std::size_t i = lo + 1; i < hi; ++i) {
        float d = std::fabs(Cross(in[lo], in[hi], in[i])) / len;
        if (d > best) {
            best = d;
            at = i;
        }
    }
    if (best <= epsilon)
        return;
    keep[at] = true;
    // The farthest point becomes an end of both halves, and each is then tested against its own
    // shorter chord.
    SimplifyChain(in, lo, at, epsilon, keep);
    SimplifyChain(in, at, hi, epsilon, keep);
}

// Fewer points on a convex outline, then pushed out by epsilon so the simpler
// outline still holds every painted pixel.
Polygon Simplify(const Polygon& hull, float epsilon) {
    // Small outlines are returned unchanged, without the push outwards.
    if (hull.size() < 8)
        return hull;
    // The ring is split at its first point and the point farthest from it, because a chain that
    // starts and ends at the same point has no chord to measure against.
    std::size_t far = 0;
    for (std::size_t i = 1; i < hull.size(); ++i)
        if (Vector2::Distance(hull[i], hull[0]) > Vector2::Distance(hull[far], hull[0]))
            far = i;
    Polygon ring = hull;
    // Repeats the first point to close the second chain; the copying loop below stops one short so
    // that it is not output twice.
    ring.push_back(hull[0]);
    std::vector<bool> keep(ring.size(), false);
    keep[0] = keep[far] = keep[ring.size() - 1] = true;
    SimplifyChain(ring, 0, far, epsilon, keep);
    SimplifyChain(ring, far, ring.size() - 1, epsilon, keep);
    Polygon out;
    Vector2 centre{};
    for (std::size_t i = 0; i + 1 < ring.size(); ++i)
        if (keep[i])
            out.push_back(ring[i]);
    for (const auto& p : out)
        centre += p;
    centre = centre / static_cast<float>(out.size());
    for (auto& p : out) {
        Vector2 d = p - centre;
        float r = d.Magnitude();
        // Moves the point away from the centre by epsilon: at distance 10 with epsilon 1.5 it
        // lands at 11.5. A point almost on the centre has no usable direction and stays.
        if (r > 1e-3f)
            p = centre + d * ((r + epsilon) / r);
    }
    return out;
}

// One sprite before packing. The painter and the outline share the pivot as origin, so both must
// be written for the same pivotPixels.
struct ShapeDef {
    std::string name;
    int width, height;
    Vector2 pivotPixels;  // from the bottom-left corner of the sprite, pixels
    SpriteBorder border;
    Painter paint;    // local pixel coordinates: origin at the pivot, y up
    Polygon outline;  // local pixels; empty: the hull of the painted pixels
};

constexpr float kOuter = AtlasDrawing::kRingOuterRadius * AtlasDrawing::kPixelsPerUnit;  // 256
constexpr float kInner = AtlasDrawing::kRingInnerRadius * AtlasDrawing::kPixelsPerUnit;  // 216

// The larger of the two distances keeps only what is inside the outer circle and outside the inner
// one. The half-pixel insets make the soft edge reach zero exactly at the nominal radii.
float RingD(float x, float y) {
    float r = std::hypot(x, y);
    return std::max(r - (kOuter - 0.5f), (kInner + 0.5f) - r);
}

// A piece of the ring centred on +y, in a sprite just large enough for it plus a margin. For 90
// degrees, maxX is about 181.02 and minY about 152.74, so the sprite is 363 + 4 = 367 wide and 104
// + 4 = 108 high.
ShapeDef Arc(int degrees) {
    float half = degrees * 0.5f * kDeg2Rad;
    // From a half angle of 90 degrees on, the arc is as wide as the whole circle, so the angle is
    // capped there.
    float maxX = kOuter * std::sin(std::min(half, kPi / 2));
    // Up to that half angle the lowest points are the inner corners; beyond it they are the outer
    // ends, below the centre.
    float minY = half <= kPi / 2 ? kInner * std::cos(half) : -kOuter * std::sin(half - kPi / 2);
    int w = static_cast<int>(std::ceil(2 * maxX)) + 4;
    int h = static_cast<int>(std::ceil(kOuter - minY)) + 4;
    ShapeDef s;
    s.name = "arc_" + std::to_string(degrees);
    s.width = w;
    s.height = h;
    // The pivot is the centre of the ring, which may lie outside the sprite: for 90 degrees its y
    // is about -150.7. The lowest painted point ends up 2 pixels above the bottom edge.
    s.pivotPixels = {w * 0.5f, 2 - minY};
    s.paint = [half](float x, float y) {
        float r = std::hypot(x, y);
        float angle = std::atan2(x, y);  // from +y, clockwise positive
        // The angle past the side, times the radius, is an arc length in pixels, so the straight
        // ends get the same soft edge near the centre and far from it.
        float d = std::max(RingD(x, y), (std::fabs(angle) - half) * r);
        return Paint{Coverage(d), 1};
    };
    // One step for every 5 degrees, but at least 4: 15 degrees uses 4, and 90 degrees uses 18, or
    // 19 points on each side.
    int steps = std::max(4, degrees / 5);
    for (int i = 0; i <= steps; ++i) {  // outer edge right to left, inner back: counter-clockwise
        float a = -half + 2 * half * i / steps;
        s.outline.push_back({kOuter * std::sin(-a), kOuter * std::cos(a)});
    }
    for (int i = steps; i >= 0; --i) {
        float a = -half + 2 * half * i / steps;
        s.outline.push_back({kInner * std::sin(-a), kInner * std::cos(a)});
    }
    return s;
}

// The pivot is the middle of a 128 pixel square, so layer coordinates run from -64 to 64. The
// empty outline makes Draw build one from the painted pixels.
ShapeDef Icon(std::string name, std::vector<Layer> layers) {
    return {std::move(name), 128, 128, {64, 64}, {}, Layers(std::move(layers)), {}};
}

std::vector<ShapeDef> Shapes() {
    std::vector<ShapeDef> s;
    s.push_back({"square",
                 32,
                 32,
                 {16, 16},
                 {8, 8, 8, 8},
                 [](float, float) {
                     return Paint{1, 1};
                 },
                 {{-16, -16}, {16, -16}, {16, 16}, {-16, 16}}});
    // A radius of 63.5 leaves room for the soft edge, which reaches zero at 64, the sprite's
    // border.
    s.push_back({"circle",
                 128,
                 128,
                 {64, 64},
                 {},
                 [](float x, float y) {
                     return Paint{Coverage(CircleD(x, y, 0, 0, 63.5f)), 1};
                 },
                 RegularPolygon(32, 63.5f)});
    s.push_back({"ring",
                 512,
                 512,
                 {256, 256},
                 {},
                 [](float x, float y) {
                     return Paint{Coverage(RingD(x, y)), 1};
                 },
                 RegularPolygon(64, kOuter - 0.5f)});
    for (int deg : {15, 30, 45, 60, 90, 120, 180})
        s.push_back(Arc(deg));
    s.push_back({"rounded_box",
                 96,
                 96,
                 {48, 48},
                 {32, 32, 32, 32},
                 [](float x, float y) {
                     return Paint{Coverage(BoxD(x, y, 0, 0, 47.5f, 47.5f, 32)), 1};
                 },
                 RoundedRectPolygon(47.5f, 47.5f, 32)});
    s.push_back({"glow",
                 128,
                 128,
                 {64, 64},
                 {},
                 [](float x, float y) {
                     // Falls smoothly from 1 at the centre to 0 at 63.5 pixels: halfway out the
                     // alpha is 0.5, and three quarters of the way out about 0.16.
                     float t = std::clamp(1 - std::hypot(x, y) / 63.5f, 0.0f, 1.0f);
                     return Paint{t * t * (3 - 2 * t), 1};
                 },
                 RegularPolygon(16, 40)});

    // These helpers capture by value, because the layers run long after the arguments are gone.
    auto circle = [](float cx, float cy, float r) {
        return [=](float x, float y) { return CircleD(x, y, cx, cy, r); };
    };
    auto box = [](float cx, float cy, float hw, float hh, float rad = 0) {
        return [=](float x, float y) { return BoxD(x, y, cx, cy, hw, hh, rad); };
    };
    auto poly = [](Polygon p) {
        return [p = std::move(p)](float x, float y) { return PolygonD(x, y, p); };
    };

    s.push_back(Icon("gem", {{poly({{-50, 18}, {-26, 46}, {26, 46}, {50, 18}, {0, -52}}), 1.0f},
                             {poly({{-26, 18}, {26, 18}, {0, -52}}), 0.82f},
                             {poly({{-26, 46}, {26, 46}, {16, 18}, {-16, 18}}), 0.9f}}));
    s.push_back(Icon("key", {{circle(-30, 0, 26), 1.0f},
                             {circle(-30, 0, 11), -1.0f},
                             {box(12, 0, 40, 7), 1.0f},
                             {box(36, -14, 5, 9), 1.0f},
                             {box(48, -11, 4, 6), 1.0f}}));
    // The two holes are centred on the left and right edges of the box, so each cuts a half-round
    // notch 11 pixels deep.
    s.push_back(Icon("ticket", {{box(0, 0, 56, 34, 6), 1.0f},
                                {circle(-56, 0, 11), -1.0f},
                                {circle(56, 0, 11), -1.0f},
                                {box(-22, 0, 2, 24), 0.7f}}));
    s.push_back(Icon("shield", {{poly({{-46, 48}, {46, 48}, {46, 6}, {0, -56}, {-46, 6}}), 1.0f},
                                {poly({{0, 48}, {46, 48}, {46, 6}, {0, -56}}), 0.85f}}));
    // The shackle is a band between radii 16 and 32 around (0, 14), cut off below y = 14, where
    // the top of the body begins.
    s.push_back(Icon("lock", {{[](float x, float y) {
                                   float ring =
                                       std::max(std::fabs(std::hypot(x, y - 14) - 24) - 8, 14 - y);
                                   return ring;
                               },
                               0.85f},
                              {box(0, -20, 44, 34, 8), 1.0f},
                              {circle(0, -14, 9), -1.0f},
                              {box(0, -28, 4, 12), -1.0f}}));
    s.push_back(Icon("star", {{poly(Star(60, 25, 0, -4)), 1.0f}}));
    // Set by hand, one pixel larger than the painted star: the hull Draw would build is convex and
    // would span the notches between the points.
    s.back().outline = Star(61, 26, 0, -4);
    s.push_back(Icon("gift", {{box(0, -26, 44, 34), 1.0f},
                              {box(0, 16, 52, 10), 0.9f},
                              {box(0, -16, 8, 42), 0.7f},
                              {circle(-14, 36, 12), 0.75f},
                              {circle(14, 36, 12), 0.75f}}));
    s.push_back(Icon("chest", {{box(0, -18, 54, 32, 6), 1.0f},
                               {box(0, 24, 54, 20, 14), 0.9f},
                               {box(0, 8, 54, 4), 0.65f},
                               {box(0, 4, 9, 12, 3), 0.6f}}));
    s.push_back(Icon("wheel", {{circle(0, 0, 60), 0.85f},
                               {[](float x, float y) {
                                    float r = std::hypot(x, y);
                                    // Adding 360 keeps the angle positive, since fmod takes the
                                    // sign of its first argument: -10 becomes 350, which leaves 35
                                    // and falls outside a wedge.
                                    float a = std::atan2(y, x) * kRad2Deg + 360;
                                    // A flag in the form of a distance: -1 gives full coverage and
                                    // 1 gives none. The eight wedges therefore have hard sides,
                                    // while the rim at radius 50 stays smooth.
                                    float inWedge = std::fmod(a, 45.0f) < 22.5f ? -1.0f : 1.0f;
                                    return std::max(r - 50, inWedge);
                                },
                                1.0f},
                               {circle(0, 0, 12), 0.6f}}));
    return s;
}

}  // namespace

// Places the shapes, paints each into its rectangle, and then describes it as a sprite. Only the
// packing uses the sorted order; the sprites come out in the order of Shapes.
AtlasDrawing AtlasDrawing::Draw() {
    std::vector<ShapeDef> shapes = Shapes();
    // Shelf packing, tallest first, 2 pixels apart so smoothing never bleeds.
    constexpr int kWidth = 2048, kPad = 2;
    std::vector<std::size_t> order(shapes.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // With the tallest first, a shelf's first shape sets its height. The stable sort keeps equal
    // heights in list order, so the layout is repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return shapes[a].height > shapes[b].height;
    });
    std::vector<Vector2> placed(shapes.size());
    int x = kPad, y = kPad, shelf = 0;
    for (std::size_t i : order) {
        // Starts a new shelf when the shape and its right-hand gap no longer fit. The ring, the
        // tallest at 512, goes to x = 2, and the next shape starts at 516.
        if (x + shapes[i].width + kPad > kWidth) {
            x = kPad;
            y += shelf + kPad;
            shelf = 0;
        }
        placed[i] = {static_cast<float>(x), static_cast<float>(y)};
        x += shapes[i].width + kPad;
        shelf = std::max(shelf, shapes[i].height);
    }
    AtlasDrawing drawing;
    drawing.width = kWidth;
    drawing.height = y + shelf + kPad;
    drawing.pixels.assign(static_cast<std::size_t>(drawing.width) * drawing.height,
                          Color32{0, 0, 0, 0});
    auto& pixels = drawing.pixels;

    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const ShapeDef& def = shapes[i];
        int ox = static_cast<int>(placed[i].x), oy = static_cast<int>(placed[i].y);
        std::vector<Vector2> covered;
        for (int py = 0; py < def.height; ++py) {
            for (int px = 0; px < def.width; ++px) {
                // Pixel centre in local coordinates (pivot origin, y up).
                float lx = px + 0.5f - def.pivotPixels.x;
                // Rows are stored top first while local y points up, so the row is flipped: in a
                // 128 pixel icon, row 0 has ly = 127.5 - 64 = 63.5.
                float ly = (def.height - py - 0.5f) - def.pivotPixels.y;
                Paint p = def.paint(lx, ly);
                auto grey = static_cast<std::uint8_t>(std::clamp(p.shade, 0.0f, 1.0f) * 255 + 0.5f);
                auto alpha =
                    static_cast<std::uint8_t>(std::clamp(p.alpha, 0.0f, 1.0f) * 255 + 0.5f);
                pixels[static_cast<std::size_t>(oy + py) * kWidth + ox + px] = {grey, grey, grey,
                                                                                alpha};
                if (def.outline.empty() && p.alpha >= 0.5f) {
                    // All four corners of the pixel go in, so the hull encloses whole pixels and
                    // not just their centres.
                    covered.push_back({lx - 0.5f, ly - 0.5f});
                    covered.push_back({lx + 0.5f, ly + 0.5f});
                    covered.push_back({lx - 0.5f, ly + 0.5f});
                    covered.push_back({lx + 0.5f, ly - 0.5f});
                }
            }
        }
        Polygon outline =
            def.outline.empty() ? Simplify(ConvexHull(std::move(covered)), 1.5f) : def.outline;
        // The outline stays relative to the pivot and changes from pixels to units.
        for (auto& v : outline)
            v = v / kPixelsPerUnit;
        AtlasSpriteLayout sprite;
        sprite.name = def.name;
        sprite.rect = Rect{static_cast<float>(ox), static_cast<float>(oy),
                           static_cast<float>(def.width), static_cast<float>(def.height)};
        // A fraction of the sprite's size, measured from the bottom left. It can leave the range 0
        // to 1: the 90 degree arc has a y of about -1.4.
        sprite.pivot = {def.pivotPixels.x / def.width, def.pivotPixels.y / def.height};
        sprite.border = def.border;
        sprite.outline = std::move(outline);
        drawing.sprites.push_back(std::move(sprite));
    }
    return drawing;
}

}  // namespace platform
