// Sequence: a handle to a timeline of nested tweens, intervals and callbacks that plays as
// one tween (delay, loops, an ease over the whole, callbacks, control). Nested tweens
// belong to their sequence: they are controlled and killed through it.
//
// Build it in the frame it is made; once it has started it takes no more items.
#pragma once

#include "platform/tween/tween.h"

namespace platform {

class Sequence : public BasicTween<Sequence> {
  public:
    using BasicTween::BasicTween;

    // At the end of the timeline.
    Sequence Append(const Tween& tween) const;
    // At the start time of the item added last.
    Sequence Join(const Tween& tween) const;
    // At the given time (seconds from the start of the sequence).
    Sequence Insert(float atSeconds, const Tween& tween) const;
    // At the start, moving everything else later.
    Sequence Prepend(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(TweenCallback fn) const;
    Sequence InsertCallback(float atSeconds, TweenCallback fn) const;
    Sequence PrependCallback(TweenCallback fn) const;

    operator Tween() const { return Tween(key_); }  // NOLINT: a sequence is a tween
};

extern template class BasicTween<Sequence>;

}  // namespace platform
