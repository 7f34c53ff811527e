/*
 * Runs a slot machine with three reels whose result is known before it starts. Play checks that a
 * run is possible, moves the lid and starts RunMachine, which refills the reels, spins them in
 * loops, brakes them onto the rows chosen by SlotReelPlan and then reports the end. Reel heights
 * are counted from those Initialize records, so it has to run before the first Play. isRunning
 * keeps a second play out, and reelsMoving counts the reels that have not yet stopped.
 */
#include "game/meta/wheels/slot_machine_handler.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/foundation/services/world_static.h"
#include "game/meta/wheels/sm_dummy.h"
#include "platform/async/routines.h"
#include "platform/async/tasks.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {
namespace {

// Holds the machine that Instance returns: Initialize enters it and OnDestroy takes it out.
struct LiveMachine {
    platform::Ref<SlotMachineHandler> instance;
};

}  // namespace

// Gives an empty reference when no machine has registered, so callers have to test it.
platform::Ref<SlotMachineHandler> SlotMachineHandler::Instance() {
    LiveMachine* live = WorldStatic<LiveMachine>::TryGet();
    return live ? live->instance : platform::Ref<SlotMachineHandler>();
}

void SlotMachineHandler::Awake() {
    Initialize();
}

void SlotMachineHandler::Initialize() {
    LiveMachine& live = WorldStatic<LiveMachine>::Get();
    // One machine at a time; a machine whose popup is being taken down makes way for
    // the one that replaces it.
    if (live.instance && live.instance.Get() != this &&
        !platform::IsDestroyPending(live.instance->gameObject())) {
        // The newcomer removes itself and returns before registering, so the machine already in
        // place keeps its entry.
        platform::Destroy(gameObject());
        return;
    }
    live.instance = platform::Ref<SlotMachineHandler>(this);
    // During a run the reels are away from their start heights. Recording them now would shift all
    // later stops.
    if (isRunning)
        return;
    // A size that is already set is kept. Zero or less means one symbol takes the full height of
    // the first reel's window.
    if (Screen1 && ElementVerticalSize <= 0)
        ElementVerticalSize = Screen1->rect().height;
    auto screens = Screens();
    for (int i = 0; i < kReelCount; ++i)
        if (screens[static_cast<std::size_t>(i)])
            initial[static_cast<std::size_t>(i)] =
                screens[static_cast<std::size_t>(i)]->anchoredPosition().y;
}

// The entry is cleared only if it still names this machine. When a replacement has registered in
// the meantime, the late destruction of the old one must not wipe it.
void SlotMachineHandler::OnDestroy() {
    if (LiveMachine* live = WorldStatic<LiveMachine>::TryGet())
        if (live->instance.Get() == this)
            live->instance.Reset();
}

// Any of the three can be null, which is why the loops over them test each one.
std::array<platform::RectTransform*, SlotMachineHandler::kReelCount> SlotMachineHandler::Screens()
    const {
    return {Screen1.Get(), Screen2.Get(), Screen3.Get()};
}

// Reads the result back from the reels' positions. Row k lies k pitches below the first, so a reel
// raised by k pitches shows row k: with a pitch of 100, a reel 300 above its start gives row 3. A
// missing reel, or one scrolled beyond its symbols, leaves an empty string.
std::array<std::string, SlotMachineHandler::kReelCount> SlotMachineHandler::VisiblePayRow() const {
    std::array<std::string, kReelCount> row;
    auto screens = Screens();
    const float pitch = RowPitch();
    for (int i = 0; i < kReelCount; ++i) {
        platform::RectTransform* screen = screens[static_cast<std::size_t>(i)];
        if (!screen || pitch <= 0)
            continue;
        const int k = static_cast<int>(std::lround(
            (screen->anchoredPosition().y - initial[static_cast<std::size_t>(i)]) / pitch));
        if (k >= 0 && k < static_cast<int>(screen->transform()->childCount()))
            if (auto* dummy = screen->transform()
                                  ->GetChild(static_cast<std::size_t>(k))
                                  ->gameObject()
                                  ->GetComponent<SMDummy>())
                row[static_cast<std::size_t>(i)] = dummy->Sprite();
    }
    return row;
}

void SlotMachineHandler::ClearReels() {
    for (platform::RectTransform* screen : Screens()) {
        if (!screen)
            continue;
        // The tweens go first, so none of them keeps moving the reel while it is refilled.
        platform::Tweens::KillTarget(*screen);
        platform::Transform* t = screen->transform();
        // The loop ends when the child count reaches zero, which needs destruction that takes
        // effect at once. With a deferred one the count would not fall and the loop would not end.
        while (t->childCount() > 0)
            platform::DestroyImmediate(t->GetChild(t->childCount() - 1)->gameObject());
    }
}

void SlotMachineHandler::MoveLid() {
    if (!lid)
        return;
    platform::Transform* t = lid->transform();
    // Ends a lid movement left over from the last play, which would otherwise pull against the new
    // one.
    platform::Tweens::KillTarget(*t);
    if (t->localPosition().y > kLidOpenThreshold) {
        // Open from the last play: it drops over the reels while they refill, then lifts.
        isLidClosed = false;
        // RunMachine waits the same kLidSeconds before it clears the reels, so the symbols change
        // when the lid is fully down.
        platform::Tweens::NewSequence(*this)
            .Append(
                platform::TweenLocalPositionY(t, 0, kLidSeconds).SetEase(platform::Ease::InOutSine))
            .Append(platform::TweenLocalPositionY(t, lidOpenHeight, kLidSeconds)
                        .SetEase(platform::Ease::InOutSine));
    } else {
        platform::TweenLocalPositionY(t, lidOpenHeight, kLidSeconds)
            .SetEase(platform::Ease::InOutSine)
            .SetOwner(this);
    }
}

// Returns true once a run has started, and false when one is already under way or there are too
// few symbols. A caller should wait for the end only after true. A hard reset abandons the current
// run, whose closing reports are then not sent.
bool SlotMachineHandler::Play(const std::string& sprite, bool win, bool hardReset) {
    PrizeSprite = sprite;
    // The lower count is stored: an ElementCount of 10 with 6 sprites becomes 6 and stays so for
    // later plays.
    ElementCount = std::clamp(ElementCount, 0, static_cast<int>(SlotMachineSprites.size()));
    if (hardReset) {
        // The routine is stopped before the reels are cleared, so it cannot resume on symbols that
        // are gone. isRunning is reset by hand because the stopped routine does not get to the
        // line that does it.
        runningMachine.Stop();
        isRunning = false;
        reelsMoving = 0;
        ClearReels();
        if (Anim) {
            Anim->ResetTrigger("Start");
            Anim->SetBool("Shaking", false);
        }
    } else if (isRunning) {
        return false;
    }
    // With a ShiftingElement of 2, at least 4 symbols are needed.
    if (ElementCount < ShiftingElement + 2) {
        // Nothing would stop on the pay line: the caller must not wait for an end.
        platform::Log::Error(
            fmt::format("Slot Machine failed to start. You need at least {} sprites in "
                        "SlotMachineList.",
                        ShiftingElement + 2));
        return false;
    }
    // Comes before the routine starts, because RunMachine reads isLidClosed first to decide
    // whether to wait for the lid.
    MoveLid();
    runningMachine =
        platform::Routines::Start(this, RunMachine(platform::Ref<SlotMachineHandler>(this), win));
    return true;
}

// Both parameters are taken by value, so they live in the coroutine's own frame and stay valid
// across the waits.
platform::Routine SlotMachineHandler::RunMachine(platform::Ref<SlotMachineHandler> self, bool win) {
    self->isRunning = true;
    self->animationEnd = false;
    if (!self->isLidClosed) {
        auto lidDown = platform::Tasks::Delay(kLidSeconds);
        co_await lidDown;
    }

    // Fill the reels, each from its start height.
    self->ClearReels();
    auto screens = self->Screens();
    // The last play left the reels at their stop heights, so they go back before new symbols are
    // laid out.
    for (int i = 0; i < kReelCount; ++i)
        if (auto* s = screens[static_cast<std::size_t>(i)])
            s->SetAnchoredPosition({s->anchoredPosition().x, self->initial[std::size_t(i)]});
    self->plan = SlotReelPlan::Make(self->SlotMachineSprites, self->PrizeSprite, self->ElementCount,
                                    self->ShiftingElement, win);
    // The run goes on after the warning. With identical symbols a losing row cannot look different
    // from a winning one.
    if (!self->plan.mixed)
        platform::Log::Warning("[Slot Machine] Every symbol is the same: a loss shows a full row.");
    const float pitch = self->RowPitch();
    for (int i = 0; i < kReelCount; ++i) {
        platform::RectTransform* screen = screens[static_cast<std::size_t>(i)];
        if (!screen || !self->DummyObject)
            continue;
        const auto& reel = self->plan.reels[static_cast<std::size_t>(i)];
        // Rows are laid downwards from the reel's centre, one pitch apart, so the reel has to rise
        // to bring later rows to the pay line.
        for (std::size_t row = 0; row < reel.size(); ++row)
            if (SMDummy* dummy = SMDummy::Create(self->DummyObject, reel[row], screen->transform()))
                if (auto* rt = platform::RectTransform::Of(dummy->gameObject())) {
                    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                    rt->SetSizeDelta({self->ElementVerticalSize, self->ElementVerticalSize});
                    rt->SetAnchoredPosition({0, -pitch * static_cast<float>(row)});
                }
    }
    auto filled = platform::Tasks::NextFrame();
    co_await filled;

    // Heights of each reel: where the loops start and end (a full turn of its own
    // symbols onto their copies) and where it stops.
    const int shifting = self->ShiftingElement;
    // Example: start 0, pitch 100, ShiftingElement 2, ElementCount 8 and stop row 5 give a loop
    // from 200 to 1000 and a stop at 500. Row 10 then stands where row 2 stood, and since it is a
    // copy of row 2 the jump back is not seen.
    std::array<float, kReelCount> reset{}, spinTarget{}, slowTarget{};
    for (int i = 0; i < kReelCount; ++i) {
        const float start = self->initial[static_cast<std::size_t>(i)];
        reset[std::size_t(i)] = start + pitch * static_cast<float>(shifting);
        spinTarget[std::size_t(i)] =
            reset[std::size_t(i)] + pitch * static_cast<float>(self->ElementCount);
        slowTarget[std::size_t(i)] =
            start + pitch * static_cast<float>(self->plan.stopRows[std::size_t(i)]);
        if (auto* s = screens[static_cast<std::size_t>(i)])
            s->SetAnchoredPosition({s->anchoredPosition().x, reset[std::size_t(i)]});
    }
    auto placed = platform::Tasks::NextFrame();
    co_await placed;

    // The start animation, then the spin.
    if (self->Anim) {
        self->Anim->SetTrigger("Start");
        self->Anim->SetBool("Shaking", true);
    } else {
        // Without an animator nobody would report the end of the animation, so the wait below is
        // let through at once.
        self->animationEnd = true;
    }
    for (platform::RectTransform* s : screens)
        if (s)
            s->gameObject()->SetActive(true);
    // The wait also ends when the machine is gone. A timeout merely logs a warning and the spin
    // goes on, so an animation that does not report its end cannot hold up the play.
    auto started = platform::Tasks::WaitUntil([self] { return !self || self->animationEnd; },
                                              kStartAnimationTimeout);
    try {
        co_await started;
    } catch (const platform::TimeoutException&) {
        platform::Log::Warning("[Slot Machine] The start animation did not report its end.");
    }

    // At least one loop, which also avoids dividing by zero. A SpinTime of 3 over 6 loops gives
    // 0.5 seconds each. The lower bound of 0.05 seconds per symbol limits the speed: 12 symbols
    // raise the loop to 0.6.
    const int spinCount = std::max(self->SpinCount, 1);
    const float loop = std::max(self->SpinTime / static_cast<float>(spinCount),
                                static_cast<float>(self->ElementCount) * 0.05f);
    // The extra time adds up with each loop, so the reels stop from first to last. With 6 loops,
    // r2 = 0.05 and r3 = 0.15, the second reel brakes 0.3 seconds after the first and the third
    // 0.9 after the second.
    const float r2 = platform::Random::Range(0.0f, 0.1f);
    const float r3 = platform::Random::Range(0.1f, 0.2f);
    // Braking time grows with the distance, so the reels slow down at a like pace. With a SlowTime
    // of 2 and stop rows 5, 8 and 10 they take 1, 1.6 and 2 seconds.
    const float rate = self->SlowTime / static_cast<float>(std::max(self->plan.FarthestStop(), 1));
    const std::array<float, kReelCount> loops{loop, loop + r2, loop + r2 + r3};
    self->reelsMoving = 0;
    for (int i = 0; i < kReelCount; ++i) {
        platform::RectTransform* s = screens[static_cast<std::size_t>(i)];
        if (!s)
            continue;
        // Missing reels are not counted, since no tween would ever count them down again.
        ++self->reelsMoving;
        const float resetY = reset[std::size_t(i)], slowY = slowTarget[std::size_t(i)];
        const float slowSeconds =
            rate * static_cast<float>(self->plan.stopRows[static_cast<std::size_t>(i)]);
        // The callbacks run much later, so they hold a reference they can test instead of the raw
        // pointer.
        platform::Ref<platform::RectTransform> reel(s);
        platform::TweenAnchoredPositionY(s, spinTarget[std::size_t(i)], loops[std::size_t(i)])
            .SetEase(platform::Ease::Linear)
            .SetLoops(spinCount, platform::LoopType::Restart)
            .SetOwner(self.Get())
            .OnComplete([self, reel, resetY, slowY, slowSeconds] {
                if (!self || !reel)
                    return;
                // The loop ends on the copies, so going back to the loop's start shows the same
                // symbols. Braking then covers the way from there to the stop row.
                reel->SetAnchoredPosition({reel->anchoredPosition().x, resetY});
                platform::TweenAnchoredPositionY(reel.Get(), slowY, slowSeconds)
                    .SetEase(platform::Ease::OutSine)
                    .SetOwner(self.Get())
                    .OnComplete([self] {
                        if (self)
                            --self->reelsMoving;
                    });
            });
    }
    // The usual spin time of the slowest reel plus half a second. If the lower bound has
    // lengthened the loops the spin lasts longer, and the wait on reelsMoving below covers the
    // difference.
    auto spinning =
        platform::Tasks::Delay(self->SpinTime + (r2 + r3) * static_cast<float>(spinCount) + 0.5f);
    co_await spinning;

    // The machine shakes as the reels brake, and reports once every reel stands.
    if (self->transform()->childCount() > 0)
        platform::TweenShakePosition(self->transform()->GetChild(0), self->SlowTime, 1, 10, 90,
                                     false, true)
            .SetOwner(self.Get());
    if (self->Anim) {
        self->Anim->SetSpeed(1);
        self->Anim->SetBool("Shaking", false);
    }
    auto stopped = platform::Tasks::WaitUntil([self] { return !self || self->reelsMoving <= 0; });
    co_await stopped;
    auto settle = platform::Tasks::Delay(0.1);
    co_await settle;
    auto frame = platform::Tasks::NextFrame();
    co_await frame;

    // Called while isRunning is still true, so a Play from inside this callback is refused unless
    // it asks for a hard reset.
    if (self->onSlotMachineEnd)
        self->onSlotMachineEnd();
    self->isRunning = false;
    auto after = platform::Tasks::NextFrame();
    co_await after;
    // Sent one frame after isRunning was cleared, so a listener here can start the next play.
    self->onComplete.Emit();
}

}  // namespace game
