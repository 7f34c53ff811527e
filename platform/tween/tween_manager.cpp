// Sections: helpers; creation and lookup; options; sequences; control; by id; capacity;
// the frame; play-head movement; lifetime and recycling.
#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace platform {
namespace {

// Serials are unique across worlds, so a handle kept from an earlier world never names a
// tween of a later one.
std::uint64_t gNextSerial = 0;

// Wraps an angle into [0, 360). fmod keeps the sign, so -90 becomes 270 by adding a turn.
float Repeat360(float a) {
    float r = std::fmod(a, 360.0f);
    if (r < 0)
        r += 360.0f;
    // A tiny negative remainder plus 360 can round to exactly 360, which has to read as 0.
    if (r >= 360.0f)
        r -= 360.0f;
    return r;
}

// The signed shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it wraps to 340 and becomes
    // -20 below.
    float d = Repeat360(to - from);
    if (d > 180.0f)
        d -= 360.0f;
    return d;
}

// What Locate works out from a position: which cycle it falls in, how far along that cycle, and
// whether the tween is over.
struct LoopPoint {
    bool complete = false;
    double position = 0;
    std::int64_t loops = 1;  // finite count (one for forever when zero-length)
    std::int64_t index = 0;  // the cycle the play-head is in
    float fraction = 0;      // within that cycle, mirrored on the way back of a yoyo
};

// Maps a position on the whole timeline to a cycle and a fraction without changing the tween. With
// cycles of 2 s, position 2.5 gives index 1 and fraction 0.25; a yoyo mirrors that to 0.75.
LoopPoint Locate(const TweenCore& c, double position) {
    LoopPoint p;
    const double d = c.CycleLength();
    p.loops = c.loops < 0 ? 1 : std::max(c.loops, 1);
    if (d <= 0) {
        // Zero length: every loop is over at once (a zero-length tween looping forever
        // would never end a frame, so it plays once).
        p.complete = true;
        p.position = 0;
        p.index = p.loops - 1;
        p.fraction = 1;
    } else if (c.loops >= 0 && position >= d * static_cast<double>(p.loops)) {
        // The end counts as fraction 1 of the last cycle, not fraction 0 of a next one, so the
        // tween rests on its end value.
        p.complete = true;
        p.position = d * static_cast<double>(p.loops);
        p.index = p.loops - 1;
        p.fraction = 1;
    } else {
        p.position = std::max(position, 0.0);
        double q = std::floor(p.position / d);
        // Converting a double beyond the integer's range is undefined, so a huge quotient is
        // capped before the cast.
        if (q > static_cast<double>(LLONG_MAX / 2))
            q = static_cast<double>(LLONG_MAX / 2);
        p.index = static_cast<std::int64_t>(q);
        p.fraction = static_cast<float>(std::clamp((p.position - q * d) / d, 0.0, 1.0));
    }
    // Odd cycles run backwards. A yoyo of two loops therefore finishes with index 1 and fraction
    // 0, back at its start.
    if (c.loopType == LoopType::Yoyo && p.index % 2 == 1)
        p.fraction = 1 - p.fraction;
    return p;
}

}  // namespace

// Marks the manager busy while user code may run; records are recycled only when the
// outermost call ends, so nothing is freed under a running callback.
struct TweenBusy {
    explicit TweenBusy(TweenManager& m) : manager(m) { ++manager.busy_; }
    ~TweenBusy() {
        if (--manager.busy_ == 0)
            manager.Flush();
    }
    // A copy would lower the busy count twice and let Flush run under a live callback.
    TweenBusy(const TweenBusy&) = delete;
    TweenBusy& operator=(const TweenBusy&) = delete;
    TweenManager& manager;
};

// --- creation and lookup ---

TweenManager::TweenManager(World& world) : world_(world) {
    SetCapacity(tweenCapacity_, sequenceCapacity_);
}

TweenManager::~TweenManager() {
    // Does nothing if the world has already shut this manager down.
    OnWorldShutdown();
}

TweenManager& TweenManager::Current() {
    return World::Current().Service<TweenManager>();
}

// Takes a freed slot before growing the list. Records sit behind unique_ptr, so a TweenCore
// reference held across a callback stays valid when that callback creates tweens and slots_
// reallocates.
TweenKey TweenManager::Allocate(TweenKind kind) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(std::make_unique<TweenCore>());
    }
    TweenCore& c = *slots_[index];
    // A fresh serial makes keys to the slot's former tween fail in Find. Counting starts at 1
    // because serial 0 means an empty key.
    c.serial = ++gNextSerial;
    c.index = index;
    c.kind = kind;
    if (kind == TweenKind::Tweener) {
        // The capacity is a soft limit: at a capacity of 4 the fifth live tween raises it to 8 and
        // logs that, and creation goes on.
        if (++liveTweeners_ > tweenCapacity_) {
            tweenCapacity_ = std::max(tweenCapacity_ * 2, liveTweeners_);
            Log::Infof("Tweens: more than the capacity are running; capacity raised to {} tweens",
                       tweenCapacity_);
        }
    } else if (++liveSequences_ > sequenceCapacity_) {
        sequenceCapacity_ = std::max(sequenceCapacity_ * 2, liveSequences_);
        Log::Infof("Tweens: more than the capacity are running; capacity raised to {} sequences",
                   sequenceCapacity_);
    }
    TweenKey key{index, c.serial};
    // A new tween starts out as a root. If Nest later gives it a parent, Flush takes it off this
    // list.
    roots_.push_back(key);
    return key;
}

// Nothing is read or written yet: the getter first runs in SetUp, or earlier if a From call needs
// the current value.
TweenKey TweenManager::CreateTweener(TweenPlugin plugin, int components,
                                     std::function<TweenValue()> getter,
                                     std::function<void(const TweenValue&)> setter, TweenValue end,
                                     float duration) {
    TweenKey key = Allocate(TweenKind::Tweener);
    TweenCore& c = Core(key.index);
    c.plugin = plugin;
    c.components = components;
    c.getter = std::move(getter);
    c.setter = std::move(setter);
    // Kept as given, since SetUp or a From call decides whether it is an absolute end or an
    // offset.
    c.endParam = end;
    c.duration = std::max(duration, 0.0f);
    return key;
}

// The points are offsets from the start value, which RenderTweener adds to them.
TweenKey TweenManager::CreatePath(int components, std::function<TweenValue()> getter,
                                  std::function<void(const TweenValue&)> setter,
                                  std::vector<TweenValue> path, float duration) {
    TweenKey key = CreateTweener(TweenPlugin::Path, components, std::move(getter),
                                 std::move(setter), TweenValue{}, duration);
    TweenCore& c = Core(key.index);
    c.path = std::move(path);
    // RenderTweener uses path.back() and path.size() - 1, so the path must hold at least one
    // point.
    if (c.path.empty())
        c.path.push_back(TweenValue{});
    c.ease = Ease::Linear;
    return key;
}

TweenKey TweenManager::CreateSequence() {
    TweenKey key = Allocate(TweenKind::Sequence);
    // With a linear ease, sequence time passes evenly; another ease bends the clock for the nested
    // tweens in GotoSequence.
    Core(key.index).ease = Ease::Linear;
    return key;
}

// A key is good while its serial matches and the tween is not killed, so a killed tween counts as
// gone even before Flush recycles it. The pointer must not be kept beyond the outermost TweenBusy.
TweenCore* TweenManager::Find(TweenKey key) {
    if (key.serial == 0 || key.index >= slots_.size())
        return nullptr;
    TweenCore& c = *slots_[key.index];
    return (c.serial == key.serial && !c.killed) ? &c : nullptr;
}

const TweenCore* TweenManager::Find(TweenKey key) const {
    return const_cast<TweenManager*>(this)->Find(key);
}

bool TweenManager::IsPlaying(TweenKey key) {
    TweenCore* c = Find(key);
    if (!c)
        return false;
    // A nested tween follows the play state of its root, but its own completion still counts.
    TweenCore& root = RootOf(*c);
    return root.playing && !root.complete && !c->complete;
}

// Used by the single-tween controls. A stale key is ignored silently, while a nested tween gets a
// warning because moving it alone would put it out of step with its sequence.
TweenCore* TweenManager::FindRoot(TweenKey key, const char* operation) {
    TweenCore* c = Find(key);
    if (!c)
        return nullptr;
    if (!c->IsRoot()) {
        Log::Warningf(
            "Tweens: {} ignored: a tween inside a sequence is controlled through its "
            "sequence",
            operation);
        return nullptr;
    }
    return c;
}

// The climb ends because Nest accepts just root children other than the sequence itself, so no
// cycle can form. The parent link is a bare index, which holds because a kill takes the whole tree
// from its root.
TweenCore& TweenManager::RootOf(TweenCore& c) {
    TweenCore* r = &c;
    while (!r->IsRoot())
        r = &Core(r->parent);
    return *r;
}

// --- options ---

void TweenManager::SetCallback(TweenCallback& slot, TweenCallback fn) {
    // The old callback may be the one running right now: keep it until the pass ends.
    if (busy_ > 0 && slot)
        retired_.push_back(std::move(slot));
    slot = std::move(fn);
}

// Shared checks for SetFrom and SetFromEnd. On success it returns the tween and fills current from
// the getter; on null the caller must stop, and the tween may have been dropped.
TweenCore* TweenManager::FromTarget(TweenKey key, int components, TweenValue& current) {
    TweenCore* c = Find(key);
    if (!c)
        return nullptr;
    if (c->kind != TweenKind::Tweener || c->plugin == TweenPlugin::Path) {
        Log::Warning("Tweens: From applies to value tweens only");
        return nullptr;
    }
    // Zero means the caller has no component count to check. Two and three components may be mixed
    // with each other, but not with other counts.
    if (components > 0) {
        bool vectors =
            (components == 2 || components == 3) && (c->components == 2 || c->components == 3);
        if (components != c->components && !vectors) {
            Log::Errorf("Tweens: From given {} components for a tween of {}", components,
                        c->components);
            return nullptr;
        }
    }
    // A tween waiting out its delay, or paused, is refused too once a frame has visited it,
    // because Advance sets ticked first.
    if (c->setUp || c->ticked) {
        Log::Warning("Tweens: From must be set before the tween starts");
        return nullptr;
    }
    // The getter may read the target, so the target has to be alive before it is called.
    if (!LifeOk(RootOf(*c))) {
        Drop(*c);
        return nullptr;
    }
    try {
        current = c->getter();
    } catch (const std::exception& e) {
        Log::Errorf("Tweens: a tween could not read its value: {}", e.what());
        Drop(*c);
        return nullptr;
    }
    return c;
}

// With a current value of 5, a relative from of 2 starts at 7. An end of 10 stays 10, or becomes
// 15 when the tween itself is relative.
void TweenManager::SetFrom(TweenKey key, TweenValue from, int components, bool relative) {
    TweenBusy busy(*this);
    TweenValue current;
    TweenCore* c = FromTarget(key, components, current);
    if (!c)
        return;
    c->start = relative ? current + from : from;
    c->end = c->relative ? current + c->endParam : c->endParam;
    // Tells SetUp to keep this start and end instead of reading the getter again.
    c->hasFrom = true;
    // The start value is shown at once, even if the tween still has a delay to wait out.
    Write(*c, c->start);
}

// Runs the tween the other way round: with a current value of 5 and an end of 10, it jumps to 10
// and moves back to 5.
void TweenManager::SetFromEnd(TweenKey key) {
    TweenBusy busy(*this);
    TweenValue current;
    TweenCore* c = FromTarget(key, 0, current);
    if (!c)
        return;
    c->start = c->relative ? current + c->endParam : c->endParam;
    c->end = current;
    c->hasFrom = true;
    Write(*c, c->start);
}

// A listener is called once. On an unfinished tween it waits for NotifyDone; otherwise it runs
// right here.
void TweenManager::AddDoneListener(TweenKey key, std::function<void(bool)> fn) {
    if (!fn)
        return;
    TweenCore* c = Find(key);
    if (c && !c->complete) {
        c->doneListeners.push_back(std::move(fn));
        return;
    }
    TweenBusy busy(*this);
    try {
        // A tween found here is complete but kept alive, so the listener gets true; a tween that
        // is gone gives false.
        fn(c != nullptr);
    } catch (const std::exception& e) {
        Log::Errorf("Tweens: a done-listener failed: {}", e.what());
    }
}

// --- sequences ---

TweenCore* TweenManager::FindSequence(TweenKey key, const char* operation) {
    // Gatekeeper for the building calls: it returns a sequence that still may change, or logs why
    // not.
    TweenCore* s = Find(key);
    if (!s)
        return nullptr;
    if (s->kind != TweenKind::Sequence) {
        Log::Errorf("Tweens: {} needs a sequence", operation);
        return nullptr;
    }
    if (!s->IsRoot()) {
        Log::Errorf("Tweens: {} ignored: a sequence inside another cannot change", operation);
        return nullptr;
    }
    // Both flags are needed: Complete can start a sequence before any frame has ticked it, and
    // Restart clears startedOnce but leaves ticked set.
    if (s->ticked || s->startedOnce) {
        Log::Errorf("Tweens: {} ignored: a sequence cannot change once it has started", operation);
        return nullptr;
    }
    return s;
}

// Puts a child into the sequence at a time in seconds. The refusals come before any change, so a
// false result leaves both tweens as they were.
bool TweenManager::Nest(TweenCore& seq, TweenKey childKey, double at, const char* operation) {
    TweenCore* child = Find(childKey);
    if (!child) {
        Log::Errorf("Tweens: {} ignored: the tween to add is gone", operation);
        return false;
    }
    if (child == &seq) {
        Log::Errorf("Tweens: {} ignored: a sequence cannot hold itself", operation);
        return false;
    }
    if (!child->IsRoot()) {
        Log::Errorf("Tweens: {} ignored: the tween already belongs to a sequence", operation);
        return false;
    }
    if (child->ticked || child->startedOnce) {
        Log::Errorf("Tweens: {} ignored: a tween that has started cannot join a sequence",
                    operation);
        return false;
    }
    // An endless child would have no finite span to place on the timeline.
    if (child->Infinite()) {
        Log::Warning("Tweens: a tween looping forever inside a sequence plays one loop");
        child->loops = 1;
    }
    if (child->speedBased) {
        Log::Warning(
            "Tweens: speed-based timing does not apply inside a sequence; the speed is "
            "taken as the duration");
        child->speedBased = false;
    }
    child->parent = seq.index;
    // A pause set on the child earlier no longer counts, since from here on the root decides.
    child->playing = true;
    // The child is still in roots_ until Flush, which is why loops over that list test IsRoot.
    rootsDirty_ = true;
    at = std::max(at, 0.0);
    SequenceItem item;
    item.start = at;
    item.child = child->index;
    AddItem(seq, std::move(item));
    // The cycle stretches only if the child sticks out: in a 3 s cycle, a 2 s child at 2 makes it
    // 4 s, and at 0 it stays 3 s.
    seq.cycleDuration = std::max(seq.cycleDuration, at + child->FullSpan());
    return true;
}

// Items stay in time order (ties in the order added), so that what starts later is
// rendered later in a frame.
void TweenManager::AddItem(TweenCore& seq, SequenceItem item) {
    auto at = std::upper_bound(seq.items.begin(), seq.items.end(), item.start,
                               [](double t, const SequenceItem& it) { return t < it.start; });
    seq.items.insert(at, std::move(item));
}

// Moves the whole content later and lengthens the cycle by the same amount, leaving a gap at the
// front.
void TweenManager::Shift(TweenCore& seq, double by) {
    for (auto& it : seq.items)
        it.start += by;
    seq.cycleDuration += by;
}

bool TweenManager::Insert(TweenKey sequence, double at, TweenKey child) {
    TweenCore* s = FindSequence(sequence, "Insert");
    if (!s || !Nest(*s, child, at, "Insert"))
        return false;
    // A Join that follows starts together with the inserted tween.
    s->lastAppendStart = std::max(at, 0.0);
    return true;
}

bool TweenManager::Append(TweenKey sequence, TweenKey child) {
    TweenCore* s = FindSequence(sequence, "Append");
    if (!s)
        return false;
    // Read before Nest stretches the cycle. In a 3 s sequence, a 2 s tween goes in at 3, the cycle
    // becomes 5 s and a following Join also starts at 3.
    double at = s->cycleDuration;
    if (!Nest(*s, child, at, "Append"))
        return false;
    s->lastAppendStart = at;
    return true;
}

bool TweenManager::Join(TweenKey sequence, TweenKey child) {
    TweenCore* s = FindSequence(sequence, "Join");
    // lastAppendStart is left alone, so several joins in a row share one start time.
    return s && Nest(*s, child, s->lastAppendStart, "Join");
}

bool TweenManager::Prepend(TweenKey sequence, TweenKey child) {
    TweenCore* s = FindSequence(sequence, "Prepend");
    if (!s)
        return false;
    TweenCore* c = Find(child);
    // Nest refuses these same cases. Calling it now logs the reason before Shift has moved
    // anything.
    if (!c || c == s || !c->IsRoot() || c->ticked || c->startedOnce)
        return Nest(*s, child, 0, "Prepend");
    // Nest will cut an endless child to one loop, so the room made for it is already measured as
    // one loop.
    double span = c->Infinite() ? c->delay + c->CycleLength() : c->FullSpan();
    // The shift must come before nesting, or the new child would be moved along with the old
    // items.
    Shift(*s, span);
    if (!Nest(*s, child, 0, "Prepend"))
        return false;
    s->lastAppendStart = 0;
    return true;
}

bool TweenManager::AppendInterval(TweenKey sequence, double seconds) {
    TweenCore* s = FindSequence(sequence, "AppendInterval");
    if (!s)
        return false;
    // A Join after an interval starts where the gap begins, while an Append starts where it ends:
    // after 1 s added to a 2 s cycle, these are 2 and 3.
    s->lastAppendStart = s->cycleDuration;
    s->cycleDuration += std::max(seconds, 0.0);
    return true;
}

bool TweenManager::PrependInterval(TweenKey sequence, double seconds) {
    TweenCore* s = FindSequence(sequence, "PrependInterval");
    if (!s)
        return false;
    Shift(*s, std::max(seconds, 0.0));
    s->lastAppendStart = 0;
    return true;
}

bool TweenManager::InsertCallback(TweenKey sequence, double at, TweenCallback fn) {
    TweenCore* s = FindSequence(sequence, "InsertCallback");
    if (!s)
        return false;
    SequenceItem item;
    // Negative times count as 0, and a callback past the end stretches the cycle so that the
    // play-head can reach it.
    item.start = std::max(at, 0.0);
    item.callback = std::move(fn);
    AddItem(*s, std::move(item));
    s->cycleDuration = std::max(s->cycleDuration, std::max(at, 0.0));
    s->lastAppendStart = std::max(at, 0.0);
    return true;
}

bool TweenManager::AppendCallback(TweenKey sequence, TweenCallback fn) {
    // Find serves just to read the cycle length; the checks and their messages come from
    // InsertCallback.
    TweenCore* s = Find(sequence);
    return s && InsertCallback(sequence, s->cycleDuration, std::move(fn));
}

bool TweenManager::PrependCallback(TweenKey sequence, TweenCallback fn) {
    if (!FindSequence(sequence, "PrependCallback"))
        return false;
    // A callback takes no time, so the other items are not shifted.
    return InsertCallback(sequence, 0, std::move(fn));
}

// --- control ---

void TweenManager::Play(TweenKey key) {
    // Sets the flag and nothing more. A completed tween stays where it is until it is restarted,
    // because Advance skips it.
    if (TweenCore* c = FindRoot(key, "Play"))
        c->playing = true;
}

void TweenManager::Pause(TweenKey key) {
    if (TweenCore* c = FindRoot(key, "Pause"))
        c->playing = false;
}

// The busy guard keeps the record from being recycled while callbacks run underneath; the other
// control calls rely on it in the same way.
void TweenManager::Restart(TweenKey key, bool includeDelay) {
    TweenBusy busy(*this);
    if (TweenCore* c = FindRoot(key, "Restart"))
        RestartCore(*c, includeDelay, true);
}

void TweenManager::Rewind(TweenKey key, bool includeDelay) {
    TweenBusy busy(*this);
    if (TweenCore* c = FindRoot(key, "Rewind"))
        RestartCore(*c, includeDelay, false);
}

void TweenManager::Complete(TweenKey key) {
    TweenBusy busy(*this);
    if (TweenCore* c = FindRoot(key, "Complete"))
        CompleteCore(*c);
}

void TweenManager::Kill(TweenKey key, bool complete) {
    TweenBusy busy(*this);
    TweenCore* c = FindRoot(key, "Kill");
    if (!c)
        return;
    // With a dead target there is no last value to write and no kill callback to run, so the tween
    // is dropped even if completion was asked for.
    if (!LifeOk(*c)) {
        Drop(*c);
        return;
    }
    if (complete)
        CompleteCore(*c);
    // CompleteCore may already have killed it through Finish, or a callback may have done so.
    if (!c->killed)
        KillCore(*c, true);
}

// Takes the tween back to its start without callbacks, then either plays it or leaves it paused
// there.
void TweenManager::RestartCore(TweenCore& c, bool includeDelay, bool play) {
    if (!LifeOk(c)) {
        Drop(c);
        return;
    }
    // The raised jump number lets an older pass, still running further up the call stack, see that
    // the play-head was moved and stop.
    Run run{c, ++c.jumps};
    // A tween that has not moved has nothing to undo, so its target is not written.
    if (c.setUp && (c.position > 0 || c.completedLoops > 0 || c.complete)) {
        if (!Goto(c, 0, false, run))
            return;
    }
    // Comes after Goto, which needs the old rendered times to take the nested tweens back.
    if (c.kind == TweenKind::Sequence)
        ResetSequence(c);
    c.position = 0;
    c.completedLoops = 0;
    c.complete = false;
    // On-start will run again, but setUp stays set, so the start and end values from the first run
    // are reused.
    c.startedOnce = false;
    c.delayElapsed = 0;
    c.delayDone = !includeDelay || c.delay <= 0;
    c.playing = play;
}

// Clears the playback marks down the tree so that the callbacks can fire again on the next run.
void TweenManager::ResetSequence(TweenCore& c) {
    c.renderedTime = 0;
    for (auto& it : c.items) {
        it.fired = false;
        if (it.child == kNoTweenIndex)
            continue;
        TweenCore& ch = Core(it.child);
        if (ch.kind == TweenKind::Sequence)
            ResetSequence(ch);
    }
}

void TweenManager::CompleteCore(TweenCore& c) {
    if (!LifeOk(c)) {
        Drop(c);
        return;
    }
    if (c.complete)
        return;
    Run run{c, ++c.jumps};
    // Forever: finish the cycle in progress.
    if (c.loops < 0)
        c.loops = static_cast<int>(std::min<std::int64_t>(c.completedLoops + 1, INT_MAX));
    c.delayDone = true;
    // A tween that has not run yet still needs on-start and its start value before its end can be
    // computed.
    if (!Begin(c, run))
        return;
    Goto(c, c.CycleLength() * std::max(c.loops, 1), true, run);
}

// --- by id ---

// The id alone: an object id never stands for the tweens that merely have it as target.
bool TweenManager::Matches(const TweenCore& c, const TweenId& id) const {
    // Two empty ids compare equal, so without the first test an empty id would match the tweens
    // that have no id.
    return !c.id.IsNone() && c.id == id;
}

// Runs fn on the live roots that match and counts its true results; a null id matches all of them.
// Tweens with a dead target are dropped on the way and not counted.
template <class Fn>
int TweenManager::ForEachMatch(const TweenId* id, Fn&& fn) {
    TweenBusy busy(*this);
    // Works on a copy and looks each key up again, because fn may run callbacks that create or
    // kill tweens.
    std::vector<TweenKey> keys = roots_;
    int count = 0;
    for (TweenKey k : keys) {
        TweenCore* c = Find(k);
        if (!c || !c->IsRoot())
            continue;
        if (id && !Matches(*c, *id))
            continue;
        if (!LifeOk(*c)) {
            Drop(*c);
            continue;
        }
        if (fn(*c))
            ++count;
    }
    return count;
}

template <class Which>
int TweenManager::KillWhere(const TweenId* id, bool complete, Which which) {
    return ForEachMatch(id, [&](TweenCore& c) {
        if (!which(c))
            return false;
        // A match counts as killed whether completion ends it through auto-kill or the explicit
        // kill below does.
        if (complete)
            CompleteCore(c);
        if (!c.killed)
            KillCore(c, true);
        return true;
    });
}

int TweenManager::KillById(const TweenId& id, bool complete) {
    return KillWhere(&id, complete, [](const TweenCore&) { return true; });
}

int TweenManager::KillAll(bool complete) {
    return KillWhere(nullptr, complete, [](const TweenCore&) { return true; });
}

int TweenManager::KillByOwner(ObjectId owner, bool complete) {
    // Tweens without an owner hold the empty id, so passing it on would kill those. Just the
    // root's own owner is compared, not those of its nested tweens.
    if (owner == ObjectId{})
        return 0;
    return KillWhere(nullptr, complete,
                     [owner](const TweenCore& c) { return c.ownerObject == owner; });
}

int TweenManager::KillByTarget(ObjectId target, bool complete) {
    if (target == ObjectId{})
        return 0;
    return KillWhere(nullptr, complete,
                     [target](const TweenCore& c) { return c.targetObject == target; });
}

int TweenManager::CompleteById(const TweenId& id) {
    return ForEachMatch(&id, [&](TweenCore& c) {
        // Read before completing, so that tweens already complete are not counted.
        bool was = c.complete;
        CompleteCore(c);
        return !was;
    });
}

int TweenManager::PauseById(const TweenId& id) {
    return ForEachMatch(&id, [](TweenCore& c) {
        // The result counts the tweens whose state changed, not all that matched.
        bool was = c.playing;
        c.playing = false;
        return was;
    });
}

int TweenManager::PlayById(const TweenId& id) {
    return ForEachMatch(&id, [](TweenCore& c) {
        bool was = c.playing;
        c.playing = true;
        return !was;
    });
}

int TweenManager::RestartById(const TweenId& id) {
    return ForEachMatch(&id, [&](TweenCore& c) {
        RestartCore(c, true, true);
        return true;
    });
}

int TweenManager::RewindById(const TweenId& id) {
    return ForEachMatch(&id, [&](TweenCore& c) {
        RestartCore(c, true, false);
        return true;
    });
}

// A paused or completed tween still counts unless playingOnly is set. Matching tweens with a dead
// target are dropped by the walk, so they give false.
bool TweenManager::IsTweening(const TweenId& id, bool playingOnly) {
    return ForEachMatch(
               &id, [&](TweenCore& c) { return !playingOnly || (c.playing && !c.complete); }) > 0;
}

// --- capacity ---

void TweenManager::SetCapacity(int tweens, int sequences) {
    tweenCapacity_ = std::max(tweens, 1);
    sequenceCapacity_ = std::max(sequences, 1);
    std::size_t want = static_cast<std::size_t>(tweenCapacity_) + sequenceCapacity_;
    slots_.reserve(want);
    roots_.reserve(want);
    while (slots_.size() < want) {
        auto index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(std::make_unique<TweenCore>());
        slots_.back()->index = index;
        free_.push_back(index);
    }
}

int TweenManager::ActiveCount() const {
    int n = 0;
    // Until Flush, roots_ may still list killed or nested tweens, so both are filtered out. A
    // sequence counts as one.
    for (TweenKey k : roots_)
        if (const TweenCore* c = Find(k); c && c->IsRoot())
            ++n;
    return n;
}

int TweenManager::PlayingCount() const {
    int n = 0;
    // A tween that is still waiting out its delay counts as playing.
    for (TweenKey k : roots_)
        if (const TweenCore* c = Find(k); c && c->IsRoot() && c->playing && !c->complete)
            ++n;
    return n;
}

// --- the frame ---

void TweenManager::OnTweenTick() {
    if (shutDown_)
        return;
    TweenBusy busy(*this);
    const TimeState& time = world_.Time();
    // Tweens made during the pass wait for the next frame.
    const std::size_t n = roots_.size();
    // Goes by index and copies the key because callbacks may append to roots_ and reallocate it.
    // Removal waits for Flush, so the first n entries keep their places.
    for (std::size_t i = 0; i < n; ++i) {
        TweenKey key = roots_[i];
        TweenCore* c = Find(key);
        if (!c || !c->IsRoot())
            continue;
        Advance(*c, c->unscaled ? time.unscaledDeltaTime : time.deltaTime);
    }
}

// Moves one root by a frame: life check, delay, on-start and set-up, then the play-head. Nested
// tweens are moved by their sequence instead.
void TweenManager::Advance(TweenCore& c, double dt) {
    c.ticked = true;
    // Checked before the pause test, so a paused tween on a dead target is dropped as well.
    if (!LifeOk(c)) {
        Drop(c);
        return;
    }
    if (!c.playing || c.complete)
        return;
    Run run{c, c.jumps};
    double step = dt;
    if (!c.delayDone) {
        c.delayElapsed += step;
        if (c.delayElapsed < c.delay)
            return;
        // The time beyond the delay is not lost: with a delay of 0.25 and frames of 0.1, the third
        // frame moves the tween by 0.05.
        step = c.delayElapsed - c.delay;
        c.delayDone = true;
    }
    // On-start may pause the tween, which then does not move in this frame.
    if (!Begin(c, run) || !c.playing)
        return;
    Goto(c, c.position + step, true, run);
}

// On-start runs before the start values are read, so that it can prepare them.
bool TweenManager::Begin(TweenCore& c, const Run& run) {
    if (!c.startedOnce) {
        // Set before the call, so that on-start does not run twice if it completes its own tween.
        c.startedOnce = true;
        Invoke(c.onStart);
        if (run.Stopped() || c.killed)
            return false;
    }
    // Set-up happens once per tween; a restart keeps its values.
    if (!c.setUp) {
        if (!SetUp(c))
            return false;
        c.setUp = true;
    }
    return true;
}

// Fixes the start, end, change and duration. False means the tween was dropped.
bool TweenManager::SetUp(TweenCore& c) {
    if (c.kind == TweenKind::Sequence)
        return true;
    // On-start has just run and may have destroyed the target.
    if (!c.LifeOk()) {
        Drop(c);
        return false;
    }
    const bool rotation = c.plugin == TweenPlugin::Rotation;
    if (!c.hasFrom) {
        try {
            c.start = c.getter();
        } catch (const std::exception& e) {
            Log::Errorf("Tweens: a tween could not read its start value and is stopped: {}",
                        e.what());
            Drop(c);
            return false;
        }
        // Whole turns are counted from the angle as it reads on screen, 0 to 360.
        if (rotation && !c.relative && c.rotateMode == RotateMode::FastBeyond360)
            c.start.c[0] = Repeat360(c.start.c[0]);
        c.end = c.relative ? c.start + c.endParam : c.endParam;
    }
    // The fast mode takes the shortest turn: from 350 to 10 the end becomes 370, so the angle
    // rises by 20 instead of falling by 340.
    if (rotation && !c.relative && c.rotateMode == RotateMode::Fast)
        c.end.c[0] = c.start.c[0] + DeltaAngle(c.start.c[0], c.end.c[0]);
    c.change = c.end - c.start;
    if (c.speedBased) {
        float distance = c.plugin == TweenPlugin::Path ? 0 : c.change.Length(c.components);
        // Until now duration held a speed: a distance of 10 at speed 5 gives 2 s. A speed of zero
        // gives a zero-length tween.
        c.duration = c.duration > 0 ? distance / c.duration : 0;
        c.speedBased = false;
    }
    return true;
}

// --- play-head movement ---

bool TweenManager::Goto(TweenCore& c, double position, bool callbacks, const Run& run) {
    return c.kind == TweenKind::Sequence ? GotoSequence(c, position, callbacks, run)
                                         : GotoTweener(c, position, callbacks, run);
}

bool TweenManager::GotoTweener(TweenCore& c, double position, bool callbacks, const Run& run) {
    LoopPoint p = Locate(c, position);
    const std::int64_t before = c.completedLoops;
    const bool wasComplete = c.complete;
    c.position = p.position;
    // The value is written before the callbacks, so on-update already sees it.
    if (!RenderTweener(c, p.index, p.fraction))
        return false;
    c.completedLoops = p.complete ? p.loops : p.index;
    c.complete = p.complete;
    if (callbacks) {
        Invoke(c.onUpdate);
        if (run.Stopped())
            return false;
        // One long frame can pass several cycle ends: going from 1 completed loop to 3 calls
        // on-step-complete twice.
        for (std::int64_t k = before; k < c.completedLoops; ++k) {
            Invoke(c.onStepComplete);
            if (run.Stopped())
                return false;
        }
    }
    if (p.complete && !wasComplete)
        return Finish(c, callbacks, run);
    return true;
}

// Plays through whole cycles one by one, because the callbacks and nested tweens in a skipped
// cycle must still have their turn, then renders the place inside the final cycle.
bool TweenManager::GotoSequence(TweenCore& c, double position, bool callbacks, const Run& run) {
    LoopPoint p = Locate(c, position);
    const bool wasComplete = c.complete;
    const double d = c.cycleDuration;
    const bool yoyo = c.loopType == LoopType::Yoyo;
    // After completion completedLoops equals the loop count, while the play-head still rests in
    // the last cycle: with 3 loops that is index 2.
    std::int64_t cycle =
        wasComplete ? std::max<std::int64_t>(c.completedLoops - 1, 0) : c.completedLoops;
    c.position = p.position;
    if (wasComplete && !p.complete)
        c.complete = false;

    // Forward over cycle ends: finish each cycle, then start the next (a restart first
    // takes every nested tween back to its start, last first).
    while (cycle < p.index) {
        // An odd yoyo cycle runs from the end to 0, so it is finished at 0.
        bool back = yoyo && cycle % 2 == 1;
        if (!RenderSequence(c, back ? 0 : d, callbacks, run))
            return false;
        c.completedLoops = ++cycle;
        if (callbacks) {
            Invoke(c.onStepComplete);
            if (run.Stopped())
                return false;
        }
        // Each cycle may fire its callbacks afresh.
        for (auto& it : c.items)
            it.fired = false;
        // Going back to 0 between cycles is silent. A yoyo skips it because its next cycle sets
        // out from where this one ended.
        if (!yoyo && !RenderSequence(c, 0, false, run))
            return false;
    }
    // Backward over cycle starts (a yoyo parent playing this one backwards, or a rewind).
    while (cycle > p.index) {
        bool back = yoyo && cycle % 2 == 1;
        if (!RenderSequence(c, back ? d : 0, callbacks, run))
            return false;
        c.completedLoops = --cycle;
        for (auto& it : c.items)
            it.fired = false;
        // The earlier cycle is entered from its end, so it is first put there without callbacks.
        if (!yoyo && !RenderSequence(c, d, false, run))
            return false;
    }

    double eased = Eases::Evaluate(c.ease == Ease::Unset ? Ease::Linear : c.ease, p.fraction,
                                   c.overshoot, c.period);
    // An ease that overshoots would otherwise point outside the cycle.
    double t = std::clamp(eased * d, 0.0, d);
    // Lands exactly on an edge, whatever the ease returns: the end normally, or 0 for a yoyo with
    // an even loop count.
    if (p.complete)
        t = p.fraction >= 0.5f ? d : 0;
    if (!RenderSequence(c, t, callbacks, run))
        return false;
    c.completedLoops = p.complete ? p.loops : p.index;
    c.complete = p.complete;
    if (callbacks) {
        Invoke(c.onUpdate);
        if (run.Stopped())
            return false;
    }
    if (p.complete && !wasComplete) {
        if (callbacks) {
            // The loop over cycle ends stops short of the last cycle, so its step callback is
            // called here.
            Invoke(c.onStepComplete);
            if (run.Stopped())
                return false;
        }
        return Finish(c, callbacks, run);
    }
    return true;
}

// Brings the nested items to a time within one cycle. The time shown last gives the direction.
bool TweenManager::RenderSequence(TweenCore& c, double time, bool callbacks, const Run& run) {
    const bool forward = time >= c.renderedTime;
    c.renderedTime = time;
    // A started sequence takes no new items, so the list is stable during callbacks.
    const std::size_t n = c.items.size();
    for (std::size_t s = 0; s < n; ++s) {
        // Backwards the items run last to first, so where two tweens drive the same value the
        // earlier one writes last and wins.
        SequenceItem& it = c.items[forward ? s : n - 1 - s];
        if (it.child == kNoTweenIndex) {
            if (!callbacks || it.fired)
                continue;
            // Forward a callback fires on reaching its time, backward on passing below it; fired
            // limits it to once per cycle.
            bool crossed = forward ? time >= it.start : time < it.start;
            if (!crossed)
                continue;
            it.fired = true;
            Invoke(it.callback);
            if (run.Stopped())
                return false;
            continue;
        }
        TweenCore& ch = Core(it.child);
        if (ch.killed)
            continue;
        // Skips a child the play-head has not reached, and on the way back one that was never
        // shown (rendered is still negative).
        if (forward ? time < it.start : it.rendered < 0)
            continue;
        // A child that was jumped over still lands exactly on its end: starting at 2 with a span
        // of 1, it gets local time 1 at time 5.
        double local = std::clamp(time - it.start, 0.0, ch.FullSpan());
        // A finished child is not written again, so it does not overwrite a later tween of the
        // same value.
        if (local == it.rendered)
            continue;
        it.rendered = local;
        // Advance does not run for nested tweens, so their delay is taken off here.
        double inner = local - ch.delay;
        if (inner < 0) {
            // Back inside its delay: it shows its start again.
            if (!forward && ch.setUp && (ch.position > 0 || ch.complete)) {
                if (!Goto(ch, 0, callbacks, run))
                    return false;
            }
            continue;
        }
        // The child reads its start value when first reached, and so continues from what earlier
        // tweens left behind.
        if (!Begin(ch, run))
            return false;
        if (!Goto(ch, inner, callbacks, run))
            return false;
    }
    return true;
}

bool TweenManager::RenderTweener(TweenCore& c, std::int64_t loopIndex, float fraction) {
    // An earlier callback in this same frame may have destroyed the target, so this is checked
    // right before the write.
    if (!c.LifeOk()) {
        Drop(c);
        return false;
    }
    TweenValue v;
    if (c.plugin == TweenPlugin::Path) {
        // The clamp keeps an overshooting ease from indexing outside the path.
        float e = std::clamp(Eases::Evaluate(c.ease, fraction, c.overshoot, c.period), 0.0f, 1.0f);
        std::size_t segments = c.path.size() - 1;
        v = c.start;
        if (e >= 1) {
            v = c.start + c.path.back();
        } else if (segments > 0) {
            // Segments take equal shares of the eased range: with 4 segments, 0.6 gives x = 2.4,
            // which is segment 2 at 0.4 of its way.
            float x = e * static_cast<float>(segments);
            std::size_t i = std::min(static_cast<std::size_t>(x), segments - 1);
            float f = x - static_cast<float>(i);
            v = c.start + c.path[i] + (c.path[i + 1] - c.path[i]) * f;
        }
    } else {
        double k = Eases::Evaluate(c.ease, fraction, c.overshoot, c.period);
        // Each finished cycle adds one whole change: from 0 with a change of 10, halfway through
        // the third cycle k is 2.5 and the value 25.
        if (c.loopType == LoopType::Incremental)
            k += static_cast<double>(loopIndex);
        v = c.start + c.change * static_cast<float>(k);
    }
    return Write(c, v);
}

bool TweenManager::Write(TweenCore& c, TweenValue v) {
    if (c.snapping)
        for (int i = 0; i < c.components; ++i)
            v.c[i] = std::round(v.c[i]);
    try {
        c.setter(v);
    } catch (const std::exception& e) {
        // A failed write ends the whole tree, since Drop works from the root.
        Log::Errorf("Tweens: a tween could not write its value and is stopped: {}", e.what());
        Drop(c);
        return false;
    }
    return true;
}

// Reports completion in a fixed order: on-complete, then the done-listeners, then auto-kill with
// on-kill.
bool TweenManager::Finish(TweenCore& c, bool callbacks, const Run& run) {
    c.complete = true;
    if (callbacks)
        Invoke(c.onComplete);
    if (c.killed)
        return false;  // the kill already told the listeners
    NotifyDone(c, true);
    // A callback that restarted the tween wants it alive, so auto-kill must not follow.
    if (run.Stopped())
        return false;
    // Nested tweens stay, because a loop or a restart of their sequence needs them again.
    if (c.IsRoot() && c.autoKill) {
        KillCore(c, true);
        return false;
    }
    return true;
}

// --- lifetime and recycling ---

bool TweenManager::LifeOk(const TweenCore& c) const {
    if (!c.LifeOk())
        return false;
    if (c.kind == TweenKind::Sequence)
        for (const auto& it : c.items)
            if (it.child != kNoTweenIndex && !LifeOk(*slots_[it.child]))
                return false;
    return true;
}

void TweenManager::Drop(TweenCore& c) {
    // On-kill is not called, but done-listeners still hear of the end, so a waiting caller is
    // released.
    KillCore(RootOf(c), false);
}

void TweenManager::KillCore(TweenCore& c, bool callbacks) {
    if (c.killed)
        return;
    // Set first, so a kill from inside on-kill returns at once and the slot is queued just once.
    c.killed = true;
    if (c.kind == TweenKind::Tweener)
        --liveTweeners_;
    else
        --liveSequences_;
    pendingFree_.push_back(c.index);
    rootsDirty_ = true;
    // Nested tweens are killed, and their on-kill called, before the sequence's own.
    for (auto& it : c.items)
        if (it.child != kNoTweenIndex)
            KillCore(Core(it.child), callbacks);
    if (callbacks)
        Invoke(c.onKill);
    // Finish has already emptied the list after a normal completion, so listeners are not told
    // twice.
    NotifyDone(c, c.complete);
}

void TweenManager::NotifyDone(TweenCore& c, bool completed) {
    if (c.doneListeners.empty())
        return;
    // The list is moved out first because a listener may add others while this one is being
    // walked.
    auto listeners = std::move(c.doneListeners);
    c.doneListeners.clear();
    for (auto& fn : listeners) {
        try {
            fn(completed);
        } catch (const std::exception& e) {
            Log::Errorf("Tweens: a done-listener failed: {}", e.what());
        }
    }
}

// A failing callback is logged and the frame goes on.
void TweenManager::Invoke(const TweenCallback& fn) {
    if (!fn)
        return;
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Errorf("Tweens: a tween callback failed: {}", e.what());
    } catch (...) {
        Log::Error("Tweens: a tween callback failed");
    }
}

void TweenManager::Flush() {
    if (flushing_)
        return;
    flushing_ = true;
    // Keeps a TweenBusy created by those destructors from bringing the count to zero and starting
    // another Flush.
    ++busy_;  // destructors of captured state may call back in
    {
        auto retired = std::move(retired_);
        retired_.clear();
    }
    // Destroying captures may kill more tweens, so batches are taken until none are left.
    while (!pendingFree_.empty()) {
        auto batch = std::move(pendingFree_);
        pendingFree_.clear();
        for (std::uint32_t index : batch) {
            // Move the old record out first so that its captures are destroyed after
            // the slot is clean.
            TweenCore old = std::move(*slots_[index]);
            *slots_[index] = TweenCore{};
            // The blank record has lost its index, which nesting and killing depend on.
            slots_[index]->index = index;
            free_.push_back(index);
        }
    }
    if (rootsDirty_) {
        rootsDirty_ = false;
        // Erasing keeps the order, so the remaining tweens still tick in the order they were
        // created.
        std::erase_if(roots_, [this](const TweenKey& k) {
            const TweenCore* c = Find(k);
            return !c || !c->IsRoot();
        });
    }
    --busy_;
    flushing_ = false;
}

void TweenManager::OnWorldShutdown() {
    if (shutDown_)
        return;
    shutDown_ = true;
    // Nothing is called back at shutdown: the objects callbacks refer to are gone.
    ++busy_;
    // With slots_ emptied first, a captured destructor that calls in finds no tweens. The raised
    // busy count keeps Flush from running meanwhile.
    auto slots = std::move(slots_);
    slots_.clear();
    free_.clear();
    pendingFree_.clear();
    roots_.clear();
    retired_.clear();
    slots.clear();
    --busy_;
}

}  // namespace platform
