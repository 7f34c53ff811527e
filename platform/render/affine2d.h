// A 2D affine map (rotation, scale, shear, translation): how a sprite's, a glyph's or a
// UI element's local points land on screen.
#pragma once

#include <cmath>

#include "platform/core/math.h"

namespace platform {

struct Affine2D {
    // x' = a x + c y + tx;  y' = b x + d y + ty
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Applies the linear part only (directions, sizes).
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // This map after `first`: Then(first)(p) == (*this)(first(p)).
    Affine2D Then(const Affine2D& first) const {
        return {a * first.a + c * first.b,        b * first.a + d * first.b,
                a * first.c + c * first.d,        b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    Affine2D Inverse() const {
        float det = Determinant();
        if (std::fabs(det) < 1e-12f)
            return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    static Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D Rotation(float degrees) {
        float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // Translation * Rotation * Scale, as a transform places its children.
    static Affine2D TRS(Vector2 t, float degrees, Vector2 s) {
        return Translation(t).Then(Rotation(degrees)).Then(Scale(s));
    }
};

}  // namespace platform
