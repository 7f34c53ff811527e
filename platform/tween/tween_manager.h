// The world service that owns every tween and sequence of a world and advances them in
// the tween phase of the frame, in creation order (so of two tweens writing one value in
// a frame, the later one wins). Callers use the Tween and Sequence handles and the Tweens
// facade; this is the machinery behind them.
//
// Lifetime: a tween whose target or owner (or, in a sequence, any nested tween's target
// or owner) has been destroyed is dropped before it touches the value again: none of its
// callbacks run (they may refer to the dead object) and its done-listeners hear
// "not completed".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/world_service.h"
#include "platform/tween/tween_core.h"

namespace platform {

class World;

class TweenManager final : public WorldService {
  public:
    explicit TweenManager(World& world);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the current world, made on first use.
    static TweenManager& Current();

    // --- creation ---
    TweenKey CreateTweener(TweenPlugin plugin, int components, std::function<TweenValue()> getter,
                           std::function<void(const TweenValue&)> setter, TweenValue end,
                           float duration);
    TweenKey CreatePath(int components, std::function<TweenValue()> getter,
                        std::function<void(const TweenValue&)> setter, std::vector<TweenValue> path,
                        float duration);
    TweenKey CreateSequence();

    // The live record, or null when the key names nothing alive.
    TweenCore* Find(TweenKey key);
    const TweenCore* Find(TweenKey key) const;
    // Playing and not complete (a nested tween: while its sequence plays).
    bool IsPlaying(TweenKey key);

    // --- options that need more than a field write ---
    void SetFrom(TweenKey key, TweenValue from, int components, bool relative);
    void SetFromEnd(TweenKey key);
    void SetCallback(TweenCallback& slot, TweenCallback fn);
    // Runs fn(completed) once: when the tween completes (true) or ends without completing
    // (false); at once when the key names nothing alive (false) or a completed tween kept
    // alive (true).
    void AddDoneListener(TweenKey key, std::function<void(bool)> fn);

    // --- sequences ---
    bool Insert(TweenKey sequence, double at, TweenKey child);
    bool Append(TweenKey sequence, TweenKey child);
    bool Join(TweenKey sequence, TweenKey child);
    bool Prepend(TweenKey sequence, TweenKey child);
    bool AppendInterval(TweenKey sequence, double seconds);
    bool PrependInterval(TweenKey sequence, double seconds);
    bool InsertCallback(TweenKey sequence, double at, TweenCallback fn);
    bool AppendCallback(TweenKey sequence, TweenCallback fn);
    bool PrependCallback(TweenKey sequence, TweenCallback fn);

    // --- control of one tween (ignored for a tween inside a sequence) ---
    void Play(TweenKey key);
    void Pause(TweenKey key);
    void Restart(TweenKey key, bool includeDelay);
    void Rewind(TweenKey key, bool includeDelay);
    // Jumps to the end and fires on-complete. A tween that loops forever finishes the
    // cycle it is in.
    void Complete(TweenKey key);
    void Kill(TweenKey key, bool complete);

    // --- control by id: matches the id only (a tween that merely has an object as target
    // is not matched by that object's id). Only tweens outside sequences are matched. Each
    // returns the count.
    int KillById(const TweenId& id, bool complete);
    int KillAll(bool complete);
    // The tweens outside sequences made for this owner.
    int KillByOwner(ObjectId owner, bool complete);
    // The tweens outside sequences with this target, whatever their id.
    int KillByTarget(ObjectId target, bool complete);
    int CompleteById(const TweenId& id);
    int PauseById(const TweenId& id);
    int PlayById(const TweenId& id);
    int RestartById(const TweenId& id);
    int RewindById(const TweenId& id);
    bool IsTweening(const TweenId& id, bool playingOnly);

    // Room made at start-up; more is made (and logged) when it runs out.
    void SetCapacity(int tweens, int sequences);
    int TweenCapacity() const { return tweenCapacity_; }
    int SequenceCapacity() const { return sequenceCapacity_; }
    // Live tweens outside sequences, and those of them playing.
    int ActiveCount() const;
    int PlayingCount() const;

    void OnTweenTick() override;
    void OnWorldShutdown() override;

  private:
    // The value tween a From may be set on, with its current value read; null (after a
    // log line, or dropping a tween whose target is gone) when it can't take one. A
    // components count of 0 skips the shape check.
    TweenCore* FromTarget(TweenKey key, int components, TweenValue& current);
    friend struct TweenBusy;
    // One pass of processing for a root tween: it stops when a callback kills the root or
    // jumps it elsewhere (restart, rewind, complete).
    struct Run {
        TweenCore& root;
        std::uint32_t jumps;
        bool Stopped() const { return root.killed || root.jumps != jumps; }
    };

    TweenKey Allocate(TweenKind kind);
    TweenCore& Core(std::uint32_t index) { return *slots_[index]; }
    TweenCore* FindRoot(TweenKey key, const char* operation);
    TweenCore* FindSequence(TweenKey key, const char* operation);
    TweenCore& RootOf(TweenCore& c);
    bool Matches(const TweenCore& c, const TweenId& id) const;
    template <class Fn>
    int ForEachMatch(const TweenId* id, Fn&& fn);
    // Kills (completing first when asked) each root tween `id` matches, when given, that
    // `which` also accepts.
    template <class Which>
    int KillWhere(const TweenId* id, bool complete, Which which);

    void Advance(TweenCore& c, double dt);
    bool Begin(TweenCore& c, const Run& run);
    bool SetUp(TweenCore& c);
    bool Goto(TweenCore& c, double position, bool callbacks, const Run& run);
    bool GotoTweener(TweenCore& c, double position, bool callbacks, const Run& run);
    bool GotoSequence(TweenCore& c, double position, bool callbacks, const Run& run);
    bool RenderTweener(TweenCore& c, std::int64_t loopIndex, float fraction);
    bool RenderSequence(TweenCore& c, double time, bool callbacks, const Run& run);
    bool Finish(TweenCore& c, bool callbacks, const Run& run);
    void ResetSequence(TweenCore& c);
    void CompleteCore(TweenCore& c);
    void RestartCore(TweenCore& c, bool includeDelay, bool play);
    bool Write(TweenCore& c, TweenValue v);

    bool LifeOk(const TweenCore& c) const;
    void Drop(TweenCore& c);  // the whole root, silently
    void KillCore(TweenCore& c, bool callbacks);
    void NotifyDone(TweenCore& c, bool completed);
    void Invoke(const TweenCallback& fn);
    bool Nest(TweenCore& seq, TweenKey childKey, double at, const char* operation);
    void AddItem(TweenCore& seq, SequenceItem item);
    void Shift(TweenCore& seq, double by);
    void Flush();

    World& world_;
    std::vector<std::unique_ptr<TweenCore>> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> pendingFree_;
    std::vector<TweenKey> roots_;  // creation order; dead and nested entries removed lazily
    std::vector<TweenCallback> retired_;
    int busy_ = 0;
    bool rootsDirty_ = false;
    bool flushing_ = false;
    bool shutDown_ = false;
    int tweenCapacity_ = 200;
    int sequenceCapacity_ = 50;
    int liveTweeners_ = 0;
    int liveSequences_ = 0;
};

}  // namespace platform
