// Tween: a handle to one running tween (or, through Sequence, a sequence). Copying it is
// free; once the tween is killed or finished the handle reads as inactive and every call
// on it does nothing. Setters return the handle so that options chain:
//
//   Tween t = TweenScale(icon, 1.2f, 0.65f).SetLoops(-1, LoopType::Yoyo).SetId("pIcon");
//
// Options are meant to be set when the tween is made, before its first frame.
#pragma once

#include <functional>

#include "platform/async/task.h"
#include "platform/core/log.h"
#include "platform/tween/tween_manager.h"

namespace platform {

template <class Self>
class BasicTween {
  public:
    BasicTween() = default;
    explicit BasicTween(TweenKey key) : key_(key) {}

    TweenKey key() const { return key_; }
    // Alive: made and neither killed nor finished (a finished tween is killed unless
    // SetAutoKill(false)).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds of one loop, or of all loops (infinite for a tween looping forever).
    float Duration(bool includeLoops = true) const;
    // Seconds played since the delay, within the current loop or over all loops.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    explicit operator bool() const { return IsActive(); }
    bool operator==(const BasicTween& o) const { return key_ == o.key_; }

    // --- options ---
    Self SetEase(Ease ease) const;
    // `overshoot`: of the back eases, or the amplitude of the elastic ones.
    Self SetEase(Ease ease, float overshoot) const;
    Self SetEase(Ease ease, float amplitude, float period) const;
    Self SetDelay(float seconds) const;
    // loops: the number of cycles (1: play once), -1 for ever.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Self SetId(TweenId id) const;
    // The scene thing animated: Tweens::KillTarget finds it (a kill by id does not), and
    // its destruction ends the tween before it is touched again.
    Self SetTarget(const Object* target) const;
    template <class T>
    Self SetTarget(const Ref<T>& target) const {
        return SetTarget(static_cast<const Object*>(target.Get()));
    }
    // A scene thing the tween lives no longer than (without being its target).
    Self SetOwner(const Object* owner) const;
    // The end value is added to the start value.
    Self SetRelative(bool relative = true) const;
    // The duration given is a speed in units (degrees for rotations) per second.
    Self SetSpeedBased(bool speedBased = true) const;
    // Runs on real time, unaffected by the time scale.
    Self SetUnscaledTime(bool unscaled = true) const;
    // Whether a finished tween is killed (the default) or kept for a restart.
    Self SetAutoKill(bool autoKill = true) const;
    // Values are rounded to whole numbers.
    Self SetSnapping(bool snapping = true) const;

    // --- callbacks (one of each; a new one replaces the old) ---
    // Before the first frame of play, after the delay, and again after a restart. It runs
    // before the start values are read, so it may prepare them.
    Self OnStart(TweenCallback fn) const;
    Self OnUpdate(TweenCallback fn) const;
    Self OnStepComplete(TweenCallback fn) const;  // at the end of every loop
    Self OnComplete(TweenCallback fn) const;
    Self OnKill(TweenCallback fn) const;  // killed or finished

    // --- control (a tween inside a sequence is controlled through the sequence) ---
    void Play() const;
    void Pause() const;
    void TogglePause() const;
    void Restart(bool includeDelay = true) const;
    // Back to the start values, paused.
    void Rewind(bool includeDelay = true) const;
    // Jump to the end and fire on-complete; a tween looping forever finishes its cycle.
    void Complete() const;
    void Kill(bool complete = false) const;

    // Runs fn(completed) once: true when the tween completes, false when it ends without
    // completing (killed, or its target destroyed). At once when the tween is gone.
    void WhenDone(std::function<void(bool completed)> fn) const;
    // The same as a task: `co_await tween.WaitForCompletion()` resumes at the scheduler
    // tick after the tween completes (true) or is killed without completing (false).
    Task<bool> WaitForCompletion() const;

  protected:
    Self Same() const { return static_cast<const Self&>(*this); }
    TweenCore* Core() const;
    TweenCore* Editable(const char* option) const;
    TweenKey key_;
};

class Tween : public BasicTween<Tween> {
  public:
    using BasicTween::BasicTween;

    // Starts from the given value (relative: the current value plus it) instead of the
    // current one; the value is applied at once.
    template <Tweenable V>
    Tween From(V from, bool relative = false) const {
        using T = TweenValueType<V>;
        TweenManager::Current().SetFrom(key_, TweenTraits<T>::To(static_cast<T>(from)),
                                        TweenTraits<T>::kComponents, relative);
        return *this;
    }
    // Plays backwards: from the end value to the current one; the end value is applied
    // at once.
    Tween From() const;
};

extern template class BasicTween<Tween>;

}  // namespace platform
