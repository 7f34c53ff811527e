/*
 * Turns queued window events and scripted taps into finger and key state once a poll, and tells
 * listeners as it goes. OnPollInput first drops last poll's edges, then applies a pending focus
 * loss, lifts the taps pressed last poll, handles the queue and presses the taps now due. Real and
 * scripted fingers share PointerDown, PointerMove and PointerUp, which update the Finger, route it
 * through pointer_ and then emit the finger signals. A lifted finger stays in fingers_ with set_
 * false until the next poll, so the frame that follows can still read it.
 */
#include "platform/input/input_system.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace platform {

InputSystem::InputSystem(World& world) : world_(world) {}

InputSystem& InputSystem::Current() {
    return World::Current().Service<InputSystem>();
}

// --- queries ---

std::vector<const Finger*> InputSystem::Fingers() const {
    // The pointers are borrowed: a finger is destroyed at the poll after its release, so don't
    // keep them across frames.
    std::vector<const Finger*> out;
    for (auto& f : fingers_)
        out.push_back(f.get());
    return out;
}

// Searches newest first because one id can appear twice, lifted and pressed again in the same
// poll. Unlike Find, it also returns a finger that has just come up.
const Finger* InputSystem::FindFinger(int id) const {
    for (auto it = fingers_.rbegin(); it != fingers_.rend(); ++it)
        if ((*it)->id_ == id)
            return it->get();
    return nullptr;
}

Finger* InputSystem::Find(int id) {
    // The latest finger of that id that is down.
    for (auto it = fingers_.rbegin(); it != fingers_.rend(); ++it)
        if ((*it)->id_ == id && (*it)->set_)
            return it->get();
    return nullptr;
}

// Counts by set_, since fingers_.size() would include fingers lifted this frame.
int InputSystem::FingerCount() const {
    return static_cast<int>(
        std::count_if(fingers_.begin(), fingers_.end(), [](const auto& f) { return f->set_; }));
}

// primaryId_ is -1 while there is no primary finger, so the test relies on finger ids being 0 or
// more.
bool InputSystem::PrimaryDown() const {
    return primaryId_ >= 0;
}

// The axes scale separately. On a 540 x 960 screen (270, 480) becomes (540, 960). The floor of 1
// avoids dividing by zero while the screen has no size.
Vector2 InputSystem::ScreenToDesign(Vector2 s) const {
    float w = static_cast<float>(std::max(1, world_.App().screenWidth));
    float h = static_cast<float>(std::max(1, world_.App().screenHeight));
    return {s.x * kDesignWidth / w, s.y * kDesignHeight / h};
}

Vector2 InputSystem::DesignToScreen(Vector2 d) const {
    float w = static_cast<float>(std::max(1, world_.App().screenWidth));
    float h = static_cast<float>(std::max(1, world_.App().screenHeight));
    return {d.x * w / kDesignWidth, d.y * h / kDesignHeight};
}

// A timestamp of 0 stands for now. The subtraction is done in integers, before the conversion to
// double, to keep precision: 2,500,000,000 ns after the start gives 2.5.
double InputSystem::Seconds(std::int64_t nanos) const {
    if (nanos == 0)
        nanos = world_.Monotonic().NowNanoseconds();
    return static_cast<double>(nanos - world_.StartNanoseconds()) / 1e9;
}

// --- scripted and injected input ---

bool InputSystem::LoadTapScript(const std::string& path) {
    std::vector<ScriptedTap> taps;
    if (!TapScript::Load(path, taps))
        return false;
    // Reached only after a successful load, so a refused script leaves the pending taps as they
    // were.
    ScheduleTaps(taps);
    Log::Infof("Taps {}: {} taps scheduled", path, taps.size());
    return true;
}

void InputSystem::ScheduleTaps(const std::vector<ScriptedTap>& taps) {
    // One sort for the whole script: taps of one frame keep their order, after those
    // already pending for it.
    pending_.reserve(pending_.size() + taps.size());
    for (const ScriptedTap& t : taps)
        pending_.push_back(PendingTap{t.frame, t.design});
    // OnPollInput takes due taps from the front and depends on this order. Frames 5, 9 pending
    // plus 9, 3 added become 3, 5, 9 (old), 9 (new). A frame already past is not dropped; it is
    // pressed at the next poll.
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const PendingTap& a, const PendingTap& b) { return a.frame < b.frame; });
}

void InputSystem::Tap(Vector2 design) {
    // The + 1 keeps a tap made by a handler out of the poll that is running: asked for in frame 7,
    // it is due in frame 8.
    ScheduleTap(world_.Time().frameCount + 1, design);
}

// Only queues the event: fingers and signals change when OnPollInput next drains the queue. The 0
// fills the key, which Handle ignores for pointer events.
void InputSystem::InjectPointer(RawInputType type, int pointerId, Vector2 screen) {
    world_.Service<RawInputQueue>().Push(
        {type, pointerId, screen, 0, world_.Monotonic().NowNanoseconds()});
}

void InputSystem::InjectKey(KeyCode key, bool down) {
    world_.Service<RawInputQueue>().Push({down ? RawInputType::KeyDown : RawInputType::KeyUp,
                                          0,
                                          {},
                                          static_cast<int>(key),
                                          world_.Monotonic().NowNanoseconds()});
}

// --- the poll ---

void InputSystem::BeginFrame() {
    // Erasing comes first, so the loop below sees only fingers still down. It also spares
    // resetting upFrame_, as a finger that has it set is gone by now.
    std::erase_if(fingers_, [](const auto& f) { return !f->set_; });
    for (auto& f : fingers_) {
        f->downFrame_ = false;
        // Taken before the poll's events, so screen_ minus lastScreen_ spans all the moves of this
        // frame, not just the last one.
        f->lastScreen_ = f->screen_;
    }
    down_.clear();
    up_.clear();
    primaryWentDown_ = primaryWentUp_ = false;
}

void InputSystem::OnPollInput() {
    BeginFrame();
    const double now = Seconds(0);
    if (cancelPending_) {
        cancelPending_ = false;
        // Ids are gathered first and looked up again one by one, so no iterator into fingers_ is
        // held while PointerUp runs handlers, and a finger lifted meanwhile is passed over.
        std::vector<int> ids;
        for (auto& f : fingers_)
            if (f->set_)
                ids.push_back(f->id_);
        for (int id : ids)
            if (Finger* f = Find(id))
                PointerUp(id, f->screen_, now, true);
        // Held keys are dropped without entering up_: GetKey turns false but GetKeyUp does not
        // report them. A KeyUp that arrives later finds nothing to erase and is ignored.
        held_.clear();
        liftNextPoll_.clear();
    }
    // Runs before new taps are pressed, so a tap pressed in the poll of frame 10 lifts in that of
    // frame 11.
    for (int id : liftNextPoll_)
        if (Finger* f = Find(id))
            PointerUp(id, f->screen_, now, false);
    liftNextPoll_.clear();

    if (auto* queue = world_.FindService<RawInputQueue>())
        for (const RawInputEvent& e : queue->Drain())
            Handle(e);

    const std::int64_t frame = world_.Time().frameCount;
    std::size_t due = 0;
    while (due < pending_.size() && pending_[due].frame <= frame)
        ++due;
    // Due taps are copied out and erased before any is pressed, because a handler of PointerDown
    // may schedule more and so grow and re-sort pending_. With frames 3, 5, 9 pending at frame 5,
    // two are taken.
    std::vector<PendingTap> taps(pending_.begin(),
                                 pending_.begin() + static_cast<std::ptrdiff_t>(due));
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(due));
    for (const PendingTap& t : taps) {
        int id = nextScriptedId_++;
        PointerDown(id, DesignToScreen(t.design), now);
        liftNextPoll_.push_back(id);
    }
}

void InputSystem::Handle(const RawInputEvent& e) {
    double t = Seconds(e.timestampNanoseconds);
    switch (e.type) {
        case RawInputType::PointerDown:
            PointerDown(e.pointerId, e.position, t);
            break;
        case RawInputType::PointerMove:
            PointerMove(e.pointerId, e.position, t);
            break;
        case RawInputType::PointerUp:
            PointerUp(e.pointerId, e.position, t, false);
            break;
        case RawInputType::KeyDown:
            // The insert fails for a key already held, so keyboard auto-repeat does not raise
            // GetKeyDown again.
            if (held_.insert(e.key).second)
                down_.insert(e.key);
            break;
        case RawInputType::KeyUp:
            if (held_.erase(e.key) > 0)
                up_.insert(e.key);
            break;
    }
}

// Listeners get the signal by reference and answer in taken and over. With no listener both stay
// false, and the press counts as one for the world.
PointerSignal InputSystem::Route(PointerPhase phase, Vector2 screen, int id, double t) {
    PointerSignal s;
    s.phase = phase;
    s.screenPosition = screen;
    s.fingerId = id;
    s.timestamp = t;
    pointer_.Emit(s);
    return s;
}

void InputSystem::PointerDown(int id, Vector2 screen, double t) {
    if (Finger* old = Find(id))
        PointerUp(id, old->screen_, t, true);  // its release was lost
    auto made = std::make_unique<Finger>();
    Finger& f = *made;
    f.id_ = id;
    f.set_ = true;
    f.downFrame_ = true;
    f.screen_ = f.lastScreen_ = f.startScreen_ = screen;
    f.design_ = f.startDesign_ = ScreenToDesign(screen);
    f.timestamp_ = f.downTimestamp_ = t;
    // Added before any signal, so handlers already find the finger. The reference f stays valid
    // because the vector moves only the unique_ptr, not the Finger it owns.
    fingers_.push_back(std::move(made));

    // The UI hears of it first.
    PointerSignal s = Route(PointerPhase::Down, screen, id, t);
    // Fixed at the press and read again in PointerUp, so a finger gets both world signals or
    // neither, wherever it moves in between. overGui_ follows the moves instead.
    f.startedOverGui_ = s.taken;
    f.overGui_ = s.over;

    // Only a press can make a finger primary. If A goes down, then B, and A lifts, B is not
    // promoted; the next new press is. Pointer listeners ran above, before this update.
    if (primaryId_ < 0) {
        primaryId_ = id;
        primaryWentDown_ = true;
        primaryPosition_ = screen;
    }
    fingerDown_.Emit(f);
    if (!f.startedOverGui_)
        worldFingerDown_.Emit(f);
}

void InputSystem::PointerMove(int id, Vector2 screen, double t) {
    Finger* f = Find(id);
    if (!f)
        return;  // a move without a press (the mouse hovering)
    f->screen_ = screen;
    f->design_ = ScreenToDesign(screen);
    f->timestamp_ = t;
    f->overGui_ = Route(PointerPhase::Move, screen, id, t).over;
    if (primaryId_ == id)
        primaryPosition_ = screen;
    fingerMove_.Emit(*f);
}

void InputSystem::PointerUp(int id, Vector2 screen, double t, bool cancelled) {
    Finger* f = Find(id);
    if (!f)
        return;  // a release without a press
    f->screen_ = screen;
    f->design_ = ScreenToDesign(screen);
    f->timestamp_ = t;
    // Cleared before the signals, so handlers no longer count this finger as down and a second
    // release of the id finds nothing.
    f->set_ = false;
    f->upFrame_ = true;
    f->cancelled_ = cancelled;
    f->overGui_ = Route(cancelled ? PointerPhase::Cancel : PointerPhase::Up, screen, id, t).over;
    if (primaryId_ == id) {
        primaryId_ = -1;
        primaryWentUp_ = true;
        primaryPosition_ = screen;
    }
    // Cancelled fingers are reported here too; listeners tell them apart by cancelled_.
    fingerUp_.Emit(*f);
    if (!f->startedOverGui_)
        worldFingerUp_.Emit(*f);
}

void InputSystem::OnApplicationFocus(bool focused) {
    // Lifted at the next poll, so that handlers run inside the frame as always.
    if (!focused)
        cancelPending_ = true;
}

}  // namespace platform
