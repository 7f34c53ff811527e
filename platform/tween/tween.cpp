/*
 * Implements the handles through which callers configure, query and control a tween or a sequence.
 * A handle holds only a key: queries and options look the record up in the current TweenManager
 * and fall back to a default or do nothing when it is gone, while control calls pass the key on to
 * the manager. Options that set timing go through Editable(), which refuses them once the tween is
 * nested. Setters return the handle whether or not anything was written, so a chain never breaks.
 */
#include "platform/tween/tween.h"

#include <cmath>
#include <limits>

#include "platform/async/task_completion_source.h"
#include "platform/tween/sequence.h"

namespace platform {

// Looks the record up on each call instead of keeping a pointer, because slots are recycled: the
// serial in the key tells this tween from a later one in the same slot. The result can be null and
// has to be checked.
template <class Self>
TweenCore* BasicTween<Self>::Core() const {
    return TweenManager::Current().Find(key_);
}

// Timing of a nested tween is fixed when it joins its sequence.
template <class Self>
TweenCore* BasicTween<Self>::Editable(const char* option) const {
    TweenCore* c = Core();
    // Null is returned silently for a tween that is gone and with a warning for a nested one.
    // Delay, duration and loops make up FullSpan(), the room a nested tween takes, so a change
    // after joining would no longer match the timeline built around it.
    if (c && !c->IsRoot()) {
        Log::Warningf(
            "Tweens: {} ignored: a tween inside a sequence keeps the timing it had "
            "when it was added",
            option);
        return nullptr;
    }
    return c;
}

template <class Self>
bool BasicTween<Self>::IsActive() const {
    return Core() != nullptr;
}

template <class Self>
bool BasicTween<Self>::IsPlaying() const {
    return TweenManager::Current().IsPlaying(key_);
}

// A finished tween is normally killed and then reads false here, the same as one killed early.
// WhenDone() tells the two apart.
template <class Self>
bool BasicTween<Self>::IsComplete() const {
    const TweenCore* c = Core();
    return c && c->complete;
}

template <class Self>
float BasicTween<Self>::Duration(bool includeLoops) const {
    const TweenCore* c = Core();
    if (!c)
        return 0;
    double cycle = c->CycleLength();
    if (!includeLoops)
        return static_cast<float>(cycle);
    // Must come before the product: forever is stored as -1 loops, which would make a 0.7 s cycle
    // last -0.7 s.
    if (c->Infinite())
        return std::numeric_limits<float>::infinity();
    return static_cast<float>(cycle * c->loops);
}

template <class Self>
float BasicTween<Self>::Elapsed(bool includeLoops) const {
    const TweenCore* c = Core();
    if (!c)
        return 0;
    if (includeLoops)
        return static_cast<float>(c->position);
    double cycle = c->CycleLength();
    if (cycle <= 0)
        return 0;
    // On completion the subtraction below would give 0 instead of a full cycle: three loops of 1 s
    // end at 3 - 1 * 3. Midway it gives the time within the loop, such as 2.3 - 1 * 2 = 0.3.
    if (c->complete)
        return static_cast<float>(cycle);
    return static_cast<float>(c->position - cycle * static_cast<double>(c->completedLoops));
}

template <class Self>
int BasicTween<Self>::CompletedLoops() const {
    const TweenCore* c = Core();
    return c ? static_cast<int>(c->completedLoops) : 0;
}

template <class Self>
Self BasicTween<Self>::SetEase(Ease ease) const {
    if (TweenCore* c = Core()) {
        c->ease = ease;
        // NAN and 0 are the record's initial values, restored here so that the shape given with an
        // earlier ease does not carry over to this one.
        c->overshoot = NAN;
        c->period = 0;
    }
    return Same();
}

template <class Self>
Self BasicTween<Self>::SetEase(Ease ease, float overshoot) const {
    if (TweenCore* c = Core()) {
        c->ease = ease;
        c->overshoot = overshoot;
        c->period = 0;
    }
    return Same();
}

template <class Self>
Self BasicTween<Self>::SetEase(Ease ease, float amplitude, float period) const {
    if (TweenCore* c = Core()) {
        c->ease = ease;
        // Amplitude and overshoot share one field; which of them it means depends on the ease.
        c->overshoot = amplitude;
        c->period = period;
    }
    return Same();
}

template <class Self>
Self BasicTween<Self>::SetDelay(float seconds) const {
    if (TweenCore* c = Editable("SetDelay")) {
        // The finite check has to come first, since std::max would let infinity through and, in
        // this argument order, NaN as well. Those and negative delays become 0.
        c->delay = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    }
    return Same();
}

template <class Self>
Self BasicTween<Self>::SetLoops(int loops, LoopType type) const {
    if (TweenCore* c = Editable("SetLoops")) {
        // Keeps the count at -1 or at least 1: -7 becomes -1, and 0 becomes 1.
        c->loops = loops < 0 ? -1 : std::max(loops, 1);
        c->loopType = type;
    }
    return Same();
}

template <class Self>
Self BasicTween<Self>::SetId(TweenId id) const {
    if (TweenCore* c = Core())
        c->id = std::move(id);
    return Same();
}

template <class Self>
Self BasicTween<Self>::SetTarget(const Object* target) const {
    if (TweenCore* c = Core()) {
        // Stores the id, not the pointer, so LifeOk() can ask whether the object still lives
        // without touching it. A null target clears the field, which LifeOk() reads as no target.
        c->targetObject = target ? target->Id() : ObjectId{};
    }
    return Same();
}

template <class Self>
Self BasicTween<Self>::SetOwner(const Object* owner) const {
    if (TweenCore* c = Core()) {
        if (owner)
            c->ownerObject = owner->Id();
        else
            c->ownerObject = {};
    }
    return Same();
}

template <class Self>
Self BasicTween<Self>::SetRelative(bool relative) const {
    if (TweenCore* c = Core())
        c->relative = relative;
    return Same();
}

template <class Self>
Self BasicTween<Self>::SetSpeedBased(bool speedBased) const {
    if (TweenCore* c = Editable("SetSpeedBased")) {
        // Only turning the option on is refused; a sequence's length comes from its items, not
        // from a duration that could be read as a speed.
        if (c->kind == TweenKind::Sequence && speedBased) {
            Log::Warning("Tweens: a sequence cannot be speed-based");
            return Same();
        }
        c->speedBased = speedBased;
    }
    return Same();
}

template <class Self>
Self BasicTween<Self>::SetUnscaledTime(bool unscaled) const {
    if (TweenCore* c = Core())
        c->unscaled = unscaled;
    return Same();
}

template <class Self>
Self BasicTween<Self>::SetAutoKill(bool autoKill) const {
    if (TweenCore* c = Core())
        c->autoKill = autoKill;
    return Same();
}

template <class Self>
Self BasicTween<Self>::SetSnapping(bool snapping) const {
    if (TweenCore* c = Core())
        c->snapping = snapping;
    return Same();
}

template <class Self>
Self BasicTween<Self>::OnStart(TweenCallback fn) const {
    if (TweenCore* c = Core())
        TweenManager::Current().SetCallback(c->onStart, std::move(fn));
    return Same();
}

template <class Self>
Self BasicTween<Self>::OnUpdate(TweenCallback fn) const {
    if (TweenCore* c = Core())
        TweenManager::Current().SetCallback(c->onUpdate, std::move(fn));
    return Same();
}

template <class Self>
Self BasicTween<Self>::OnStepComplete(TweenCallback fn) const {
    if (TweenCore* c = Core())
        TweenManager::Current().SetCallback(c->onStepComplete, std::move(fn));
    return Same();
}

// There is one slot per tween, so a second call drops the first function, and on a tween that is
// gone fn never runs. WhenDone() adds to a list instead and suits code that did not create the
// tween.
template <class Self>
Self BasicTween<Self>::OnComplete(TweenCallback fn) const {
    if (TweenCore* c = Core())
        TweenManager::Current().SetCallback(c->onComplete, std::move(fn));
    return Same();
}

template <class Self>
Self BasicTween<Self>::OnKill(TweenCallback fn) const {
    if (TweenCore* c = Core())
        TweenManager::Current().SetCallback(c->onKill, std::move(fn));
    return Same();
}

template <class Self>
void BasicTween<Self>::Play() const {
    TweenManager::Current().Play(key_);
}

template <class Self>
void BasicTween<Self>::Pause() const {
    TweenManager::Current().Pause(key_);
}

template <class Self>
void BasicTween<Self>::TogglePause() const {
    // A tween that is gone is not playing either, so it ends up in Play(), which ignores it.
    if (IsPlaying())
        Pause();
    else
        Play();
}

template <class Self>
void BasicTween<Self>::Restart(bool includeDelay) const {
    TweenManager::Current().Restart(key_, includeDelay);
}

template <class Self>
void BasicTween<Self>::Rewind(bool includeDelay) const {
    TweenManager::Current().Rewind(key_, includeDelay);
}

template <class Self>
void BasicTween<Self>::Complete() const {
    TweenManager::Current().Complete(key_);
}

template <class Self>
void BasicTween<Self>::Kill(bool complete) const {
    TweenManager::Current().Kill(key_, complete);
}

template <class Self>
void BasicTween<Self>::WhenDone(std::function<void(bool completed)> fn) const {
    TweenManager::Current().AddDoneListener(key_, std::move(fn));
}

template <class Self>
Task<bool> BasicTween<Self>::WaitForCompletion() const {
    TaskCompletionSource<bool> done;
    // The listener holds a copy of the source, which completes the same task as the local one
    // after this function returns. If the tween is already gone, the listener runs within
    // WhenDone(), and the task returned below already has its result.
    WhenDone([done](bool completed) mutable { done.TrySetResult(completed); });
    return done.GetTask();
}

Tween Tween::From() const {
    TweenManager::Current().SetFromEnd(key_);
    return *this;
}

// The member bodies are visible only here, so each handle type needs its instantiation in this
// place; a new one without it would fail to link.
template class BasicTween<Tween>;
template class BasicTween<Sequence>;

}  // namespace platform
