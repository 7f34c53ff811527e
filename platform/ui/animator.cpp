/*
 * Runs a state machine one frame at a time: Update starts the default state if none is current,
 * moves the state's normalised time on, fires the event marks it passed, applies the new time,
 * then takes at most one transition. Every change of state goes through Enter, which runs the exit
 * hooks, sets current_ and normalizedTime_, and runs the enter hooks. Hooks and events are
 * callers' code that may switch state again, so current_ is compared with a remembered name before
 * work on the old state goes on.
 */
#include "platform/ui/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/ui/animator_state_behaviour.h"

namespace platform {

void Animator::AddState(State state) {
    // Find returns the first match, so a second state of the same name could never be reached.
    if (Find(state.name)) {
        Log::Warningf("Animator on {}: state '{}' added twice; the first is kept", name(),
                      state.name);
        return;
    }
    states_.push_back({std::move(state), {}, {}});
}

void Animator::AddParameter(std::string paramName, ParameterType type) {
    if (FindParam(paramName))
        return;
    // The name is copied here and moved on the next line, so this order matters. parameters_ is
    // the list callers read; values_ holds the same parameters with their live values.
    parameters_.push_back({paramName, type});
    values_.push_back({{std::move(paramName), type}, false});
}

void Animator::AddTransition(Transition t) {
    // Names are not checked here; an unknown target only shows as a warning when Enter is tried.
    // The order of adding decides which transition wins.
    transitions_.push_back(std::move(t));
}

void Animator::AddBehaviour(const std::string& state, std::shared_ptr<AnimatorStateBehaviour> b) {
    if (StateData* s = Find(state))
        s->behaviours.push_back(std::move(b));
    else
        Log::Warningf("Animator on {}: no state '{}' for a behaviour", name(), state);
}

void Animator::AddEvent(const std::string& state, float normalizedTime, std::function<void()> fn) {
    if (StateData* s = Find(state))
        s->events.push_back({mathf::Clamp01(normalizedTime), std::move(fn)});
    else
        Log::Warningf("Animator on {}: no state '{}' for an event", name(), state);
}

// The pointer leads into states_, so it holds only until a state is added.
Animator::StateData* Animator::Find(const std::string& stateName) {
    for (auto& s : states_)
        if (s.state.name == stateName)
            return &s;
    return nullptr;
}

Animator::ParamValue* Animator::FindParam(const std::string& paramName) {
    for (auto& p : values_)
        if (p.param.name == paramName)
            return &p;
    return nullptr;
}

const Animator::ParamValue* Animator::FindParam(const std::string& paramName) const {
    for (auto& p : values_)
        if (p.param.name == paramName)
            return &p;
    return nullptr;
}

bool Animator::HasParameter(const std::string& paramName) const {
    return FindParam(paramName) != nullptr;
}

void Animator::SetTrigger(const std::string& paramName) {
    if (auto* p = FindParam(paramName); p && p->param.type == ParameterType::Trigger)
        p->value = true;
    else
        Log::Warningf("Animator on {}: no trigger '{}'", name(), paramName);
}

void Animator::ResetTrigger(const std::string& paramName) {
    if (auto* p = FindParam(paramName); p && p->param.type == ParameterType::Trigger)
        p->value = false;
    else
        Log::Warningf("Animator on {}: no trigger '{}'", name(), paramName);
}

bool Animator::GetTrigger(const std::string& paramName) const {
    auto* p = FindParam(paramName);
    // A missing parameter or one of another type reads as false, without a warning.
    return p && p->param.type == ParameterType::Trigger && p->value;
}

void Animator::SetBool(const std::string& paramName, bool value) {
    if (auto* p = FindParam(paramName); p && p->param.type == ParameterType::Bool)
        p->value = value;
    else
        Log::Warningf("Animator on {}: no bool '{}'", name(), paramName);
}

bool Animator::GetBool(const std::string& paramName) const {
    auto* p = FindParam(paramName);
    return p && p->param.type == ParameterType::Bool && p->value;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    Enter(state, mathf::Clamp01(normalizedTime));
}

// Entering the state that is already current is allowed and runs its exit and enter hooks again.
void Animator::Enter(const std::string& stateName, float normalizedTime) {
    StateData* next = Find(stateName);
    // Checked before any hook runs, so an unknown name leaves the current state untouched.
    if (!next) {
        Log::Warningf("Animator on {}: no state '{}'", name(), stateName);
        return;
    }
    // An exit listener may destroy this animator; `self` shows that before members are touched
    // again.
    Ref<Component> self(this);
    if (!current_.empty()) {
        std::string old = current_;
        if (StateData* prev = Find(old)) {
            // A copy, so a hook that adds a behaviour does not disturb the loop.
            auto behaviours = prev->behaviours;
            for (auto& b : behaviours)
                b->OnStateExit(*this, old);
        }
        onStateExit_.Emit(old);
        if (!self)
            return;
    }
    current_ = stateName;
    normalizedTime_ = normalizedTime;
    // Looked up again because an exit hook may have added a state and moved the storage of
    // states_.
    next = Find(stateName);
    auto behaviours = next->behaviours;
    for (auto& b : behaviours)
        b->OnStateEnter(*this, stateName);
    onStateEnter_.Emit(stateName);
    if (current_ != stateName)
        return;  // a hook moved on already
    if (StateData* s = Find(current_)) {
        // Advance fires only marks later than the time it starts from, so marks at 0 must fire
        // here. Playing from a later point skips them.
        if (normalizedTime_ <= 0)
            for (auto& e : s->events)
                if (e.at <= 0 && e.fn)
                    e.fn();
        if (s->state.apply)
            s->state.apply(normalizedTime_);
    }
}

void Animator::Start() {
    // A state already chosen through Play is kept.
    if (!current_.empty() || states_.empty())
        return;
    Enter(defaultState_.empty() ? states_.front().state.name : defaultState_, 0);
}

void Animator::Advance(float dt) {
    StateData* s = Find(current_);
    if (!s || dt <= 0)
        return;
    std::string stateName = current_;
    float duration = s->state.duration;
    float prev = normalizedTime_;
    // Half a second in a 2 second state adds 0.25. A state with no duration goes straight to its
    // end.
    float next = duration > 0 ? prev + dt / duration : 1.0f;
    // The range leaves out `from` and includes `to`, so a mark on a frame's edge fires once: one
    // at 0.5 fires in the step from 0.4 to 0.5, not in the next from 0.5 to 0.6. False means an
    // event changed the state and Advance must stop.
    auto fire = [&](float from, float to) {
        // Collected first: an event may change the state.
        std::vector<std::function<void()>> due;
        for (auto& e : s->events)
            if (e.at > from && e.at <= to && e.fn)
                due.push_back(e.fn);
        for (auto& fn : due) {
            fn();
            if (current_ != stateName)
                return false;
        }
        return true;
    };
    if (!s->state.loop) {
        // Once at 1 the state stays there: its marks no longer fire, but `apply` still runs on
        // each update with a positive step.
        next = std::min(next, 1.0f);
        normalizedTime_ = next;
        if (!fire(prev, next))
            return;
    } else {
        int guard = 0;
        // Each pass finishes one loop. From 0.9 with `next` at 2.3, it fires the marks up to 1,
        // then a whole loop, then those up to 0.3. The guard bounds the passes in one update.
        while (next > 1.0f && guard++ < 1000) {
            if (!fire(prev, 1.0f))
                return;
            next -= 1.0f;
            prev = -1e-6f;  // marks at 0 fire again as each loop begins
        }
        normalizedTime_ = next;
        if (!fire(prev, next))
            return;
    }
    if (s->state.apply)
        s->state.apply(normalizedTime_);
}

bool Animator::TryTransitions() {
    auto holds = [&](const Transition& t) {
        if (t.to == current_ && t.from.empty())
            return false;  // "any state" never re-enters itself
        if (!t.from.empty() && t.from != current_)
            return false;
        // A transition with neither conditions nor an exit time waits for the end of the state, or
        // it would be taken at once.
        bool exitTime = t.hasExitTime || t.conditions.empty();
        if (exitTime && normalizedTime_ < (t.hasExitTime ? t.exitTime : 1.0f))
            return false;
        for (auto& c : t.conditions) {
            const ParamValue* p = FindParam(c.parameter);
            // An unknown parameter blocks the transition.
            if (!p)
                return false;
            // A trigger only has to be set, whatever the condition's `value`; a bool must equal
            // it.
            if (p->param.type == ParameterType::Trigger ? !p->value : p->value != c.value)
                return false;
        }
        return true;
    };
    // Transitions from any state are looked at first.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : transitions_) {
            if (t.from.empty() != (pass == 0) || !holds(t))
                continue;
            // Triggers are used up before Enter, so one set again by a hook stays set for the next
            // check.
            for (auto& c : t.conditions)
                if (auto* p = FindParam(c.parameter); p && p->param.type == ParameterType::Trigger)
                    p->value = false;
            // Copied because a hook may add transitions and move the list that `t` refers to;
            // returning straight after Enter also keeps the loops off a changed list.
            std::string to = t.to;
            Enter(to, 0);
            return true;
        }
    }
    return false;
}

void Animator::Update() {
    // With no states the animator stays idle and tries again on the next update.
    if (current_.empty()) {
        Start();
        if (current_.empty())
            return;
    }
    // Time moves first, so exit times are tested against this frame's position. A state entered by
    // a transition gets its first step on the next update.
    Advance(Time::deltaTime() * speed_);
    TryTransitions();
}

}  // namespace platform
