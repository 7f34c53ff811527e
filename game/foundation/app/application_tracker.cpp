/*
 * Turns engine events into the game's pause and quit signals. The signals, the quitting flag and
 * the engine connection share one TrackerState per world, reached through static methods. Three
 * paths lead to RaiseOnQuit: the connection made in Init, the poll in Update and the call in
 * DeInit.
 */
#include "game/foundation/app/application_tracker.h"

#include "platform/core/application.h"

namespace game {
namespace {

// Static for the game, held per world so that every start begins afresh.
struct TrackerState {
    platform::Signal<> onPause;
    platform::Signal<> onQuit;
    bool isQuitting = false;
    platform::Connection quitting;
};

TrackerState& Tracker() {
    return WorldStatic<TrackerState>::Get();
}

}  // namespace

void ApplicationTracker::OnSubsystemRegistration() {
    ResetStatics();
    UnsubscribeFromQuitting();
}

void ApplicationTracker::OnBeforeSceneLoad() {
    Instantiate(true);
}

platform::Sink<> ApplicationTracker::OnPause() {
    return Tracker().onPause.GetSink();
}
platform::Sink<> ApplicationTracker::OnQuit() {
    return Tracker().onQuit.GetSink();
}
bool ApplicationTracker::IsQuitting() {
    return Tracker().isQuitting;
}
bool ApplicationTracker::IsPlaying() {
    return platform::Application::isPlaying();
}

void ApplicationTracker::Init() {
    // Drops any earlier connection first, so a repeated Init leaves just one.
    UnsubscribeFromQuitting();
    Tracker().quitting = platform::Application::OnQuitting().Connect([] { RaiseOnQuit(); });
}

void ApplicationTracker::DeInit() {
    RaiseOnQuit();
    UnsubscribeFromQuitting();
}

void ApplicationTracker::Update() {
    // Without the IsQuitting check, a stopped application would raise the signal again on every
    // frame.
    if (!IsPlaying() && !IsQuitting())
        RaiseOnQuit();
}

void ApplicationTracker::OnApplicationPause(bool paused) {
    if (paused)
        Tracker().onPause.Emit();
}

void ApplicationTracker::RaiseOnQuit() {
    // Reached while the world is torn down too: never make the state anew then.
    TrackerState* s = WorldStatic<TrackerState>::TryGet();
    if (!s)
        return;
    // The flag is set before the signal goes out, so subscribers already see IsQuitting as true.
    s->isQuitting = true;
    s->onQuit.Emit();
    // With the subscribers gone, a later path emits to nobody, which keeps each subscription to
    // one call.
    s->onQuit.DisconnectAll();
}

void ApplicationTracker::UnsubscribeFromQuitting() {
    TrackerState* s = WorldStatic<TrackerState>::TryGet();
    if (s)
        s->quitting.Disconnect();
}

}  // namespace game
