/*
 * Forwards each building step to the current TweenManager, naming the sequence by its key. The
 * handle itself holds no timeline, which is why the methods can be const and return a copy for
 * chaining: copies carry the same key and so go on building the same sequence.
 */
#include "platform/tween/sequence.h"

namespace platform {

// The sequence's key goes first and the item's second. Swapping them would still compile if both
// have the same type, but would nest the wrong way round.
Sequence Sequence::Append(const Tween& tween) const {
    TweenManager::Current().Append(key_, tween.key());
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    TweenManager::Current().Join(key_, tween.key());
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    TweenManager::Current().Insert(key_, atSeconds, tween.key());
    return *this;
}

Sequence Sequence::Prepend(const Tween& tween) const {
    TweenManager::Current().Prepend(key_, tween.key());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    TweenManager::Current().AppendInterval(key_, seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    TweenManager::Current().PrependInterval(key_, seconds);
    return *this;
}

Sequence Sequence::AppendCallback(TweenCallback fn) const {
    TweenManager::Current().AppendCallback(key_, std::move(fn));
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, TweenCallback fn) const {
    TweenManager::Current().InsertCallback(key_, atSeconds, std::move(fn));
    return *this;
}

Sequence Sequence::PrependCallback(TweenCallback fn) const {
    TweenManager::Current().PrependCallback(key_, std::move(fn));
    return *this;
}

}  // namespace platform
