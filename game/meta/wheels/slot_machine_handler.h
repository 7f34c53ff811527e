// The slot machine of the free-spin screens: three reels behind a lid that spin and stop
// on three prize symbols in the pay row for a win, or on a mixed row for a loss. It only
// animates and reports; the opener decides the outcome and pays.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/meta/wheels/slot_reel_plan.h"
#include "platform/async/routine.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/signal.h"
#include "platform/core/template.h"
#include "platform/ui/animator.h"
#include "platform/ui/rect_transform.h"

namespace game {

class SlotMachineHandler : public platform::Component {
  public:
    static constexpr int kReelCount = SlotReelPlan::kReelCount;
    // The height above which the lid counts as open.
    static constexpr float kLidOpenThreshold = 5;
    static constexpr float kLidSeconds = 0.25f;
    // Longest wait for the start animation to report its end.
    static constexpr float kStartAnimationTimeout = 3;

    // The live slot machine; empty when there is none.
    static platform::Ref<SlotMachineHandler> Instance();

    // --- set by the template or the opener ---
    std::vector<std::string> SlotMachineSprites;  // atlas names; the opener sets them
    float SpinTime = 5;                           // seconds of the full-speed loops
    float SlowTime = 3;                           // seconds the farthest reel takes to stop
    int SpinCount = 3;                            // full turns of the first reel
    int ElementCount = 3;                         // symbols per reel
    int ShiftingElement = 1;                      // wrap rows above the pay line
    platform::Ref<platform::Animator> Anim;       // trigger "Start", bool "Shaking"
    platform::Ref<platform::RectTransform> Screen1, Screen2, Screen3;  // the reels' contents
    platform::Ref<platform::RectTransform> lid;
    float lidOpenHeight = 200;               // the lid's height when it leaves the reels in view
    platform::Template DummyObject;          // one symbol, with an SMDummy and an Image
    std::function<void()> onSlotMachineEnd;  // once a play has stopped
    float ElementSpacing = 0;                // design units between two rows
    float ElementVerticalSize = 0;           // row height; Screen1's height when 0
    std::string PrizeSprite;

    // Makes this the live slot machine, unless another one lives: then this one goes.
    void Initialize();
    // Starts a play that stops on the prize (win) or on a mixed row. False when a play
    // runs (unless hardReset, which aborts it) or when the symbols cannot fill the reels.
    bool Play(const std::string& sprite, bool win, bool hardReset);
    bool PlayWin(const std::string& sprite) { return Play(sprite, true, false); }
    bool PlayLose(const std::string& sprite) { return Play(sprite, false, false); }
    // Told by the start animation at its end.
    void AnimationCallback() { animationEnd = true; }

    bool IsRunning() const { return isRunning; }
    bool IsLidClosed() const { return isLidClosed; }
    // Raised after onSlotMachineEnd, a frame later.
    platform::Sink<> OnComplete() { return onComplete.GetSink(); }
    // The reels and stop rows of the current or last play.
    const SlotReelPlan& Plan() const { return plan; }
    // What the pay line shows now, reel by reel (empty before a play has filled them).
    std::array<std::string, kReelCount> VisiblePayRow() const;
    float RowPitch() const { return ElementSpacing + ElementVerticalSize; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static platform::Routine RunMachine(platform::Ref<SlotMachineHandler> self, bool win);
    std::array<platform::RectTransform*, kReelCount> Screens() const;
    void ClearReels();
    void MoveLid();

    platform::Signal<> onComplete;
    SlotReelPlan plan;
    bool isRunning = false;
    bool animationEnd = false;
    bool isLidClosed = true;
    platform::RoutineHandle runningMachine;
    std::array<float, kReelCount> initial{};  // the reels' start heights
    int reelsMoving = 0;
};

}  // namespace game
