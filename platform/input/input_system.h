// The world's fingers and keys, read once a frame at the input poll from the window's
// event queue (RawInputQueue), from scripted taps and from tests.
//
// UI first, then the world: every finger event is raised as a PointerSignal, which the
// UI's event system listens to, before anything else hears of it. FingerDown / FingerUp tell of
// every finger (with StartedOverGui set when the UI took the press); WorldFingerDown /
// WorldFingerUp tell only of fingers that went down outside the UI, for gameplay that must never
// react to a tap on a button.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/signal.h"
#include "platform/core/world_service.h"
#include "platform/input/finger.h"
#include "platform/input/key_code.h"
#include "platform/input/pointer_signal.h"
#include "platform/input/tap_script.h"
#include "platform/render/raw_input_queue.h"

namespace platform {

class World;

class InputSystem final : public WorldService {
  public:
    int PhaseOrder() const override { return service_order::kInput; }
    static constexpr float kDesignWidth = 1080, kDesignHeight = 1920;

    explicit InputSystem(World& world);

    static InputSystem& Current();

    // Raised during the input poll, in the order the events happened. Pointer comes
    // first, for the router that may take the finger (the UI).
    Sink<PointerSignal&> OnPointer() { return pointer_.GetSink(); }
    Sink<const Finger&> OnFingerDown() { return fingerDown_.GetSink(); }
    Sink<const Finger&> OnFingerMove() { return fingerMove_.GetSink(); }
    Sink<const Finger&> OnFingerUp() { return fingerUp_.GetSink(); }
    Sink<const Finger&> OnWorldFingerDown() { return worldFingerDown_.GetSink(); }
    Sink<const Finger&> OnWorldFingerUp() { return worldFingerUp_.GetSink(); }

    // Fingers that are down, or that came up this frame, in the order they went down.
    std::vector<const Finger*> Fingers() const;
    const Finger* FindFinger(int id) const;
    int FingerCount() const;  // down now

    bool GetKey(KeyCode key) const { return held_.count(static_cast<int>(key)) > 0; }
    bool GetKeyDown(KeyCode key) const { return down_.count(static_cast<int>(key)) > 0; }
    bool GetKeyUp(KeyCode key) const { return up_.count(static_cast<int>(key)) > 0; }

    // The primary pointer: the mouse, or the first finger down while no other is.
    bool PrimaryDown() const;
    bool PrimaryWentDown() const { return primaryWentDown_; }
    bool PrimaryWentUp() const { return primaryWentUp_; }
    Vector2 PrimaryScreenPosition() const { return primaryPosition_; }

    // Screen pixels to design coordinates and back: the design area spans the screen.
    Vector2 ScreenToDesign(Vector2 screen) const;
    Vector2 DesignToScreen(Vector2 design) const;

    // --- scripted input ---
    // Loads a --taps file; false when it cannot be read. Each tap presses a finger at the
    // input poll of its frame and lifts it at the next one.
    bool LoadTapScript(const std::string& path);
    void ScheduleTaps(const std::vector<ScriptedTap>& taps);
    void ScheduleTap(std::int64_t frame, Vector2 design) { ScheduleTaps({{frame, design}}); }
    // A tap at the next input poll.
    void Tap(Vector2 design);
    std::size_t PendingTapCount() const { return pending_.size(); }

    // --- test support: raw events, as the window would queue them ---
    void InjectPointer(RawInputType type, int pointerId, Vector2 screen);
    void InjectKey(KeyCode key, bool down);

    void OnPollInput() override;
    void OnApplicationFocus(bool focused) override;

  private:
    void BeginFrame();
    void Handle(const RawInputEvent& e);
    void PointerDown(int id, Vector2 screen, double t);
    void PointerMove(int id, Vector2 screen, double t);
    void PointerUp(int id, Vector2 screen, double t, bool cancelled);
    Finger* Find(int id);
    double Seconds(std::int64_t nanos) const;
    PointerSignal Route(PointerPhase phase, Vector2 screen, int id, double t);

    World& world_;
    Signal<PointerSignal&> pointer_;
    Signal<const Finger&> fingerDown_;
    Signal<const Finger&> fingerMove_;
    Signal<const Finger&> fingerUp_;
    Signal<const Finger&> worldFingerDown_;
    Signal<const Finger&> worldFingerUp_;
    std::vector<std::unique_ptr<Finger>> fingers_;
    std::unordered_set<int> held_, down_, up_;
    int primaryId_ = -1;
    bool primaryWentDown_ = false, primaryWentUp_ = false;
    Vector2 primaryPosition_;

    struct PendingTap {
        std::int64_t frame;
        Vector2 design;
    };
    std::vector<PendingTap> pending_;  // sorted by frame, stable
    std::vector<int> liftNextPoll_;    // scripted fingers pressed last poll
    int nextScriptedId_ = 1000;        // out of the way of the window's ids
    bool cancelPending_ = false;
};

}  // namespace platform
