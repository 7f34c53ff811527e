/*
 * Turns getter and setter pairs, end values and durations into tweens and sequences that the
 * current TweenManager holds, and returns light handles built from the keys it gives back. Punches
 * and shakes first work out their whole path of offsets, then hand it over with the duration. The
 * calls that control or count tweens go to the same manager; ending an owner's work also stops its
 * routines when it is a component. The class keeps no state of its own.
 */
#include "platform/tween/tweens.h"

#include <algorithm>
#include <cmath>

#include "platform/async/routines.h"
#include "platform/core/component.h"
#include "platform/core/random.h"

namespace platform {

Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    // The getter returns the captured `from`, so the start value is the same whenever the tween
    // reads it.
    return To([from] { return from; },
              [fn = std::move(onValue)](float v) {
                  // Calling an empty std::function throws, so a tween given no callback simply
                  // runs out its time.
                  if (fn)
                      fn(v);
              },
              to, duration);
}

Tween Tweens::Rotation(std::function<float()> getter, std::function<void(float)> setter,
                       float endDegrees, float duration, RotateMode mode) {
    TweenKey key = TweenManager::Current().CreateTweener(
        TweenPlugin::Rotation, 1, [g = std::move(getter)]() { return TweenTraits<float>::To(g()); },
        [s = std::move(setter)](const TweenValue& v) { s(v.c[0]); },
        TweenTraits<float>::To(endDegrees), duration);
    // The mode is not an argument of CreateTweener, so it is written to the core once the key
    // exists.
    if (TweenCore* c = TweenManager::Current().Find(key))
        c->rotateMode = mode;
    return Tween(key);
}

Tween Tweens::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    Vector3 punch, float duration, int vibrato, float elasticity) {
    TweenKey key = TweenManager::Current().CreatePath(
        3, [g = std::move(getter)]() { return TweenTraits<Vector3>::To(g()); },
        [s = std::move(setter)](const TweenValue& v) { s(TweenTraits<Vector3>::From(v)); },
        PunchPath(punch, vibrato, elasticity), duration);
    return Tween(key);
}

Tween Tweens::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                    float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    // The jolts are drawn during this call, so the shared Random advances now and not while the
    // tween plays.
    TweenKey key = TweenManager::Current().CreatePath(
        3, [g = std::move(getter)]() { return TweenTraits<Vector3>::To(g()); },
        [s = std::move(setter)](const TweenValue& v) { s(TweenTraits<Vector3>::From(v)); },
        ShakePath(duration, strength, vibrato, randomness, fadeOut), duration);
    return Tween(key);
}

// Even swings go towards `punch`, odd ones to the other side scaled by elasticity. With vibrato 4
// and elasticity 0.5 the path is 0, 1, -0.375, 0.5, -0.125, 0 times `punch`.
std::vector<TweenValue> Tweens::PunchPath(Vector3 punch, int vibrato, float elasticity) {
    // At least one swing, so that zero or a negative vibrato still goes out and back and the
    // division below is defined.
    const int swings = std::max(vibrato, 1);
    const float e = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<TweenValue> path;
    path.reserve(static_cast<std::size_t>(swings) + 2);
    path.push_back(TweenValue{});
    for (int k = 0; k < swings; ++k) {
        // Falls in even steps from 1 to 1/swings and never reaches 0; the closing zero brings the
        // value home.
        float size = 1.0f - static_cast<float>(k) / static_cast<float>(swings);
        float side = k % 2 == 0 ? 1.0f : -e;
        path.push_back(TweenTraits<Vector3>::To(punch * (size * side)));
    }
    path.push_back(TweenValue{});
    return path;
}

std::vector<TweenValue> Tweens::ShakePath(float duration, Vector3 strength, int vibrato,
                                          float randomness, bool fadeOut) {
    // Half a second at vibrato 10 gives 5 jolts; a tenth of a second gives 1, raised to 2. A
    // negative duration counts as 0.
    const int jolts = std::max(
        2, static_cast<int>(std::lround(std::max(duration, 0.0f) * static_cast<float>(vibrato))));
    // At 0 each jolt points straight back from the last; at 180 it may point in any direction.
    const float spread = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<TweenValue> path;
    path.reserve(static_cast<std::size_t>(jolts) + 2);
    path.push_back(TweenValue{});
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < jolts; ++i) {
        // The first jolt keeps the random starting angle. With a spread of 90, an angle of 30 is
        // followed by one from 120 to 300. The sum is never wrapped, as sine and cosine repeat
        // every 360 degrees.
        if (i > 0)
            angle += 180.0f + Random::Range(-spread, spread);
        // With 5 jolts and fadeOut the sizes are 1, 0.8, 0.6, 0.4 and 0.2.
        float size = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(jolts) : 1.0f;
        float rad = angle * kDeg2Rad;
        // x and z share the cosine and so move together, while y is largest when they are near
        // zero.
        Vector3 offset{std::cos(rad) * strength.x, std::sin(rad) * strength.y,
                       std::cos(rad) * strength.z};
        path.push_back(TweenTraits<Vector3>::To(offset * size));
    }
    path.push_back(TweenValue{});
    return path;
}

Sequence Tweens::NewSequence() {
    return Sequence(TweenManager::Current().CreateSequence());
}
Sequence Tweens::NewSequence(const Object& owner) {
    return NewSequence().SetOwner(&owner);
}
Tween Tweens::Value(const Object& owner, float from, float to, float duration,
                    std::function<void(float)> onValue) {
    return Value(from, to, duration, std::move(onValue)).SetOwner(&owner);
}
Sequence Tweens::DelayedCall(const Object& owner, float delay, TweenCallback fn) {
    // The interval must be appended before the callback, since the steps run in the order they are
    // added.
    return NewSequence(owner).AppendInterval(delay).AppendCallback(std::move(fn));
}

int Tweens::Kill(const TweenId& id, bool complete) {
    return TweenManager::Current().KillById(id, complete);
}
int Tweens::KillAll(bool complete) {
    return TweenManager::Current().KillAll(complete);
}
int Tweens::KillAll(const Object& owner, bool complete) {
    int count = TweenManager::Current().KillByOwner(owner.Id(), complete);
    // Only a component can host routines; for another kind of owner the count is that of the
    // manager alone.
    if (const auto* host = dynamic_cast<const Component*>(&owner)) {
        // Counted before StopAll, while the routines are still running. Three tweens and two
        // routines return 5.
        count += static_cast<int>(Routines::RunningCount(host));
        Routines::StopAll(host);
    }
    return count;
}
int Tweens::KillTarget(const Object& target, bool complete) {
    return TweenManager::Current().KillByTarget(target.Id(), complete);
}
int Tweens::Complete(const TweenId& id) {
    return TweenManager::Current().CompleteById(id);
}
int Tweens::Pause(const TweenId& id) {
    return TweenManager::Current().PauseById(id);
}
int Tweens::Play(const TweenId& id) {
    return TweenManager::Current().PlayById(id);
}
int Tweens::Restart(const TweenId& id) {
    return TweenManager::Current().RestartById(id);
}
int Tweens::Rewind(const TweenId& id) {
    return TweenManager::Current().RewindById(id);
}
bool Tweens::IsTweening(const TweenId& id, bool playingOnly) {
    return TweenManager::Current().IsTweening(id, playingOnly);
}
void Tweens::Init() {
    // Asking for the current manager is all the work needed, so the result is dropped.
    TweenManager::Current();
}
void Tweens::SetCapacity(int tweens, int sequences) {
    TweenManager::Current().SetCapacity(tweens, sequences);
}
int Tweens::ActiveCount() {
    return TweenManager::Current().ActiveCount();
}
int Tweens::PlayingCount() {
    return TweenManager::Current().PlayingCount();
}

}  // namespace platform
