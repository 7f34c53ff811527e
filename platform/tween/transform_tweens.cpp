/*
 * Builds tweens that animate a transform's position, scale or rotation. A function here checks the
 * pointer, wraps one property in a getter and a setter, and passes them to a factory in Tweens, or
 * it only converts its arguments and forwards to an overload that does so. The closures hold the
 * bare Transform pointer, and SetTarget() ties the tween's life to that object, so the two belong
 * together.
 */
#include "platform/tween/transform_tweens.h"

namespace platform {
namespace {

// A tween on a missing transform does nothing and reads as inactive.
bool Missing(Transform* t, const char* what) {
    // On true the callers return a default Tween, whose key has serial 0 and names no tween, so
    // options chained onto it have no record to change.
    if (t)
        return false;
    Log::Errorf("Tweens: {} needs a transform", what);
    return true;
}

}  // namespace

Tween TweenPosition(Transform* t, Vector3 to, float duration, bool snapping) {
    if (Missing(t, "TweenPosition"))
        return {};
    // The start value is read through the getter when play begins, so a delayed tween sets out
    // from where the transform is by then. A caller that chains SetTarget() with another object
    // replaces t as the target, and the tween then no longer ends with the transform its closures
    // point to.
    return Tweens::To([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, to,
                      duration)
        .SetTarget(t)
        .SetSnapping(snapping);
}

Tween TweenPositionX(Transform* t, float to, float duration, bool snapping) {
    if (Missing(t, "TweenPositionX"))
        return {};
    return Tweens::To([t] { return t->position().x; },
                      [t](float x) {
                          // The position is read afresh for each write and only x is replaced, so
                          // an x tween and a y tween can run on one transform. With a copy kept
                          // from the start, each would undo the other's move.
                          Vector3 p = t->position();
                          p.x = x;
                          t->SetPosition(p);
                      },
                      to, duration)
        .SetTarget(t)
        .SetSnapping(snapping);
}

Tween TweenPositionY(Transform* t, float to, float duration, bool snapping) {
    if (Missing(t, "TweenPositionY"))
        return {};
    return Tweens::To([t] { return t->position().y; },
                      [t](float y) {
                          // If another tween has just moved x to 3 and this one brings y to 5, the
                          // write is (3, 5, z).
                          Vector3 p = t->position();
                          p.y = y;
                          t->SetPosition(p);
                      },
                      to, duration)
        .SetTarget(t)
        .SetSnapping(snapping);
}

Tween TweenLocalPosition(Transform* t, Vector3 to, float duration, bool snapping) {
    if (Missing(t, "TweenLocalPosition"))
        return {};
    // Getter and setter must use the same space. Mixing them would start from a parent-relative
    // value and write it as a world one.
    return Tweens::To([t] { return t->localPosition(); },
                      [t](Vector3 v) { t->SetLocalPosition(v); }, to, duration)
        .SetTarget(t)
        .SetSnapping(snapping);
}

Tween TweenLocalPositionX(Transform* t, float to, float duration, bool snapping) {
    if (Missing(t, "TweenLocalPositionX"))
        return {};
    return Tweens::To([t] { return t->localPosition().x; },
                      [t](float x) {
                          // Re-reading matters here too: y and z may have been changed by others
                          // since the last write.
                          Vector3 p = t->localPosition();
                          p.x = x;
                          t->SetLocalPosition(p);
                      },
                      to, duration)
        .SetTarget(t)
        .SetSnapping(snapping);
}

Tween TweenLocalPositionY(Transform* t, float to, float duration, bool snapping) {
    if (Missing(t, "TweenLocalPositionY"))
        return {};
    return Tweens::To([t] { return t->localPosition().y; },
                      [t](float y) {
                          Vector3 p = t->localPosition();
                          p.y = y;
                          t->SetLocalPosition(p);
                      },
                      to, duration)
        .SetTarget(t)
        .SetSnapping(snapping);
}

// There is no snapping parameter: rounding to whole numbers would turn a scale of 1.2 into 1.
Tween TweenScale(Transform* t, Vector3 to, float duration) {
    if (Missing(t, "TweenScale"))
        return {};
    return Tweens::To([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, to,
                      duration)
        .SetTarget(t);
}

Tween TweenScale(Transform* t, float uniform, float duration) {
    // The Vector3 selects the other overload, which also checks the pointer; passing the float on
    // would call this function again. z is scaled along with x and y.
    return TweenScale(t, Vector3{uniform, uniform, uniform}, duration);
}

Tween TweenRotation(Transform* t, float degrees, float duration, RotateMode mode) {
    if (Missing(t, "TweenRotation"))
        return {};
    // Goes through Tweens::Rotation() rather than To() so that mode reaches the tween. Getter and
    // setter exchange plain degrees.
    return Tweens::Rotation([t] { return t->rotation(); }, [t](float d) { t->SetRotation(d); },
                            degrees, duration, mode)
        .SetTarget(t);
}

Tween TweenLocalRotation(Transform* t, float degrees, float duration, RotateMode mode) {
    if (Missing(t, "TweenLocalRotation"))
        return {};
    return Tweens::Rotation([t] { return t->localRotation(); },
                            [t](float d) { t->SetLocalRotation(d); }, degrees, duration, mode)
        .SetTarget(t);
}

Tween TweenLocalRotation(Transform* t, Vector3 eulerDegrees, float duration, RotateMode mode) {
    // Only z counts: {10, 20, 45} turns to 45. The pointer is checked in the overload called.
    return TweenLocalRotation(t, eulerDegrees.z, duration, mode);
}

Tween TweenPunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (Missing(t, "TweenPunchScale"))
        return {};
    return Tweens::Punch([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); },
                         punch, duration, vibrato, elasticity)
        .SetTarget(t);
}

Tween TweenPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity,
                         bool snapping) {
    if (Missing(t, "TweenPunchPosition"))
        return {};
    // The punch acts on the local position, so it is measured in the parent's space and adds to
    // any movement of the parent.
    return Tweens::Punch([t] { return t->localPosition(); },
                         [t](Vector3 v) { t->SetLocalPosition(v); }, punch, duration, vibrato,
                         elasticity)
        .SetTarget(t)
        .SetSnapping(snapping);
}

Tween TweenPunchRotation(Transform* t, float degrees, float duration, int vibrato,
                         float elasticity) {
    if (Missing(t, "TweenPunchRotation"))
        return {};
    // The closures exchange Vector3 values, so the angle rides in z: 15 degrees becomes {0, 0,
    // 15}, and the setter takes back z alone.
    return Tweens::Punch(
               [t] {
                   return Vector3{0, 0, t->localRotation()};
               },
               [t](Vector3 v) { t->SetLocalRotation(v.z); }, Vector3{0, 0, degrees}, duration,
               vibrato, elasticity)
        .SetTarget(t);
}

Tween TweenShakePosition(Transform* t, float duration, float strength, int vibrato,
                         float randomness, bool snapping, bool fadeOut) {
    // One strength shakes x and y alike and leaves z out: 2 becomes {2, 2, 0}. The Vector3 picks
    // the overload below, which checks the pointer.
    return TweenShakePosition(t, duration, Vector3{strength, strength, 0}, vibrato, randomness,
                              snapping, fadeOut);
}

Tween TweenShakePosition(Transform* t, float duration, Vector3 strength, int vibrato,
                         float randomness, bool snapping, bool fadeOut) {
    if (Missing(t, "TweenShakePosition"))
        return {};
    // Duration comes before strength, the reverse of the punches. Of the two trailing flags,
    // fadeOut goes to the factory while snapping becomes an option of the tween; both are bool, so
    // swapping them in a call still compiles.
    return Tweens::Shake([t] { return t->localPosition(); },
                         [t](Vector3 v) { t->SetLocalPosition(v); }, duration, strength, vibrato,
                         randomness, fadeOut)
        .SetTarget(t)
        .SetSnapping(snapping);
}

Tween TweenShakeRotation(Transform* t, float duration, float strength, int vibrato,
                         float randomness, bool fadeOut) {
    if (Missing(t, "TweenShakeRotation"))
        return {};
    // As with the rotation punch, the angle travels in z, and so does the strength: 90 becomes {0,
    // 0, 90}, with none on x and y.
    return Tweens::Shake(
               [t] {
                   return Vector3{0, 0, t->localRotation()};
               },
               [t](Vector3 v) { t->SetLocalRotation(v.z); }, duration, Vector3{0, 0, strength},
               vibrato, randomness, fadeOut)
        .SetTarget(t);
}

}  // namespace platform
