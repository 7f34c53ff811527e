// Tween shortcuts for transforms: position, local position and its axes, scale, rotation,
// punches and shakes. Each tween has the transform as its target, so it ends, untouched,
// when the transform's object is destroyed. Rotations are degrees about the screen axis.
#pragma once

#include "platform/core/transform.h"
#include "platform/tween/tweens.h"

namespace platform {

Tween TweenPosition(Transform* t, Vector3 to, float duration, bool snapping = false);
Tween TweenPositionX(Transform* t, float to, float duration, bool snapping = false);
Tween TweenPositionY(Transform* t, float to, float duration, bool snapping = false);
Tween TweenLocalPosition(Transform* t, Vector3 to, float duration, bool snapping = false);
Tween TweenLocalPositionX(Transform* t, float to, float duration, bool snapping = false);
Tween TweenLocalPositionY(Transform* t, float to, float duration, bool snapping = false);

Tween TweenScale(Transform* t, Vector3 to, float duration);
Tween TweenScale(Transform* t, float uniform, float duration);

// World and local rotation; relative turns with SetRelative(), speed with SetSpeedBased().
Tween TweenRotation(Transform* t, float degrees, float duration,
                    RotateMode mode = RotateMode::Fast);
Tween TweenLocalRotation(Transform* t, float degrees, float duration,
                         RotateMode mode = RotateMode::Fast);
// The z of a rotation given as three angles.
Tween TweenLocalRotation(Transform* t, Vector3 eulerDegrees, float duration,
                         RotateMode mode = RotateMode::Fast);

Tween TweenPunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1);
Tween TweenPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10,
                         float elasticity = 1, bool snapping = false);
Tween TweenPunchRotation(Transform* t, float degrees, float duration, int vibrato = 10,
                         float elasticity = 1);

// Shakes move the local position (or local rotation) and end where they began.
Tween TweenShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                         float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween TweenShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                         float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween TweenShakeRotation(Transform* t, float duration, float strength = 90, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);

}  // namespace platform
