// The record behind one tween or sequence: options, play state, callbacks and what it
// animates. Owned and recycled by the TweenManager; callers hold Tween and Sequence
// handles instead.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/rotate_mode.h"
#include "platform/tween/tween_id.h"
#include "platform/tween/tween_value.h"

namespace platform {

using TweenCallback = std::function<void()>;

// Names one tween: its slot and the serial it had when made. A recycled slot gets a new
// serial, so an old key reads as gone.
struct TweenKey {
    std::uint32_t index = 0;
    std::uint64_t serial = 0;  // 0: no tween
    bool operator==(const TweenKey&) const = default;
};

inline constexpr std::uint32_t kNoTweenIndex = 0xffffffffu;

enum class TweenKind : std::uint8_t { Tweener, Sequence };
enum class TweenPlugin : std::uint8_t { Value, Rotation, Path };

struct SequenceItem {
    double start = 0;                     // seconds into one cycle of the sequence
    std::uint32_t child = kNoTweenIndex;  // a nested tween, or kNoTweenIndex for a callback
    TweenCallback callback;
    bool fired = false;    // this cycle
    double rendered = -1;  // the nested tween's last local time (-1: not yet)
};

struct TweenCore {
    std::uint64_t serial = 0;
    std::uint32_t index = 0;
    TweenKind kind = TweenKind::Tweener;
    bool killed = false;
    bool ticked = false;  // the frame has seen it: a sequence can no longer be built
    std::uint32_t parent = kNoTweenIndex;  // the sequence holding it

    // Identity and lifetime.
    TweenId id;
    ObjectId targetObject;  // {}: no target
    ObjectId ownerObject;   // {}: no owner

    // Options.
    float duration = 0;
    float delay = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    float overshoot = NAN;
    float period = 0;
    bool relative = false;
    bool speedBased = false;
    bool unscaled = false;
    bool autoKill = true;
    bool snapping = false;

    // Play state.
    bool playing = true;
    bool delayDone = false;
    bool startedOnce = false;  // on-start ran (again after a restart)
    bool setUp = false;        // start values read
    bool complete = false;
    double delayElapsed = 0;
    double position = 0;  // seconds since the delay ended, all loops
    std::int64_t completedLoops = 0;
    std::uint32_t jumps = 0;  // bumped by restart, rewind and complete from outside

    // Callbacks.
    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;
    std::vector<std::function<void(bool)>> doneListeners;

    // What a tweener animates.
    TweenPlugin plugin = TweenPlugin::Value;
    int components = 1;
    std::function<TweenValue()> getter;
    std::function<void(const TweenValue&)> setter;
    TweenValue start, end, change, endParam;
    bool hasFrom = false;
    TweenValue fromValue;
    bool fromRelative = false;
    RotateMode rotateMode = RotateMode::Fast;
    std::vector<TweenValue> path;  // offsets from the start value; path[0] is zero

    // A sequence's timeline.
    std::vector<SequenceItem> items;
    double cycleDuration = 0;
    double lastAppendStart = 0;
    double renderedTime = 0;  // last local time the children were brought to

    bool IsRoot() const { return parent == kNoTweenIndex; }
    bool Infinite() const { return loops < 0; }
    bool LifeOk() const {
        return (targetObject == ObjectId{} || Object::IsLive(targetObject)) &&
               (ownerObject == ObjectId{} || Object::IsLive(ownerObject));
    }
    double CycleLength() const { return kind == TweenKind::Sequence ? cycleDuration : duration; }
    // Delay plus every loop (one loop when forever): the span a nested tween takes.
    double FullSpan() const { return delay + CycleLength() * (loops < 0 ? 1 : loops); }
};

}  // namespace platform
