// The tween library's entry point: tweens of any value through a getter and a setter,
// rotations, punches and shakes, sequences, control by id, owner or target, and the capacity
// set at start-up. Shortcuts for scene things (transforms, images, texts...) are built
// on these.
//
//   Tweens::To([this] { return speed; }, [this](float v) { speed = v; }, 500.0f, 0.5f)
//       .SetEase(Ease::Linear).SetId(this);
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"

namespace platform {

class Tweens {
  public:
    // A float, Vector2, Vector3 or Color from its current value (read when the tween
    // starts, after its delay) to `end`. Integers and doubles tween as floats.
    template <Tweenable V, class Getter, class Setter>
    static Tween To(Getter getter, Setter setter, V end, float duration) {
        using T = TweenValueType<V>;
        TweenKey key = TweenManager::Current().CreateTweener(
            TweenPlugin::Value, TweenTraits<T>::kComponents,
            [g = std::move(getter)]() { return TweenTraits<T>::To(static_cast<T>(g())); },
            [s = std::move(setter)](const TweenValue& v) { s(TweenTraits<T>::From(v)); },
            TweenTraits<T>::To(static_cast<T>(end)), duration);
        return Tween(key);
    }

    // Owner first: the tween ends with its owner (its callbacks never run after), and
    // KillAll(owner) ends it with the owner's other work.
    template <Tweenable V, class Getter, class Setter>
    static Tween To(const Object& owner, Getter getter, Setter setter, V end, float duration) {
        return To(std::move(getter), std::move(setter), end, duration).SetOwner(&owner);
    }

    // A float from `from` to `to`, handed to onValue on every update.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    static Tween Value(const Object& owner, float from, float to, float duration,
                       std::function<void(float)> onValue);
    // Calls fn once after `delay` scaled seconds, unless the owner is gone by then.
    static Sequence DelayedCall(const Object& owner, float delay, TweenCallback fn);

    // An angle in degrees. Fast takes the shortest way (at most half a turn); FastBeyond360
    // goes exactly to the angle, whole turns included, counting from the current angle
    // read as 0 to 360. SetRelative turns by the amount instead.
    static Tween Rotation(std::function<float()> getter, std::function<void(float)> setter,
                          float endDegrees, float duration, RotateMode mode = RotateMode::Fast);

    // Out towards `punch` and back, swinging `vibrato` times with less each time, ending
    // where it began. `elasticity` (0 to 1) is how far each swing goes past the start.
    static Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    // Random jolts of up to `strength` per axis, `vibrato` a second, each turned from the
    // last by 180 degrees give or take `randomness`, ending where it began; with fadeOut
    // the jolts shrink to nothing over the duration. Draws on the shared Random.
    static Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                       float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                       bool fadeOut = true);

    static Sequence NewSequence();
    static Sequence NewSequence(const Object& owner);

    // By id only: an object given as id matches the tweens SetId gave it, never those that
    // merely animate it (SetTarget, the shortcuts); KillTarget ends those. Only tweens
    // outside sequences are matched. Each returns how many it acted on.
    static int Kill(const TweenId& id, bool complete = false);
    static int KillAll(bool complete = false);
    // Everything the owner started: its tweens, sequences and delayed calls and, for a
    // component, the routines it hosts. Returns how many tweens and routines ended.
    static int KillAll(const Object& owner, bool complete = false);
    // The tweens outside sequences animating this thing (its target, as the shortcuts set
    // it), whatever their id and whoever made them.
    static int KillTarget(const Object& target, bool complete = false);
    static int Complete(const TweenId& id);
    static int Pause(const TweenId& id);
    static int Play(const TweenId& id);
    static int Restart(const TweenId& id);
    static int Rewind(const TweenId& id);
    static bool IsTweening(const TweenId& id, bool playingOnly = false);

    // Start-up: readies the library for the current world with its default options
    // (ease OutQuad, finished tweens killed, room for 200 tweens and 50 sequences).
    // Options and capacity set before are kept; a second call does nothing more.
    static void Init();
    // Start-up: room for this many tweens and sequences (more is made when needed).
    static void SetCapacity(int tweens, int sequences);
    static int ActiveCount();
    static int PlayingCount();

    // Offsets of the punch and shake paths (the first and last are zero).
    static std::vector<TweenValue> PunchPath(Vector3 punch, int vibrato, float elasticity);
    static std::vector<TweenValue> ShakePath(float duration, Vector3 strength, int vibrato,
                                             float randomness, bool fadeOut);
};

}  // namespace platform
