// A small animation state machine: named states that last a while (once or looping),
// trigger and bool parameters, transitions on conditions or at a state's end, events at
// points of a state, and behaviours told when a state is entered and left. A state may
// drive something each frame through its apply callback (normalised time 0..1).
// Time follows the scaled game clock times `speed`.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/signal.h"

namespace platform {

class AnimatorStateBehaviour;

class Animator : public Component {
  public:
    enum class ParameterType { Trigger, Bool };
    struct Parameter {
        std::string name;
        ParameterType type;
    };
    struct State {
        std::string name;
        float duration = 1;  // seconds at speed 1
        bool loop = false;
        std::function<void(float normalizedTime)> apply;
    };
    // A trigger condition holds while the trigger is set (and consumes it); a bool one
    // while the bool equals `value`.
    struct Condition {
        std::string parameter;
        bool value = true;
    };
    struct Transition {
        std::string from;  // empty: from any state
        std::string to;
        std::vector<Condition> conditions;
        // Also wait until the state has run this far (normalised; 1: its end).
        bool hasExitTime = false;
        float exitTime = 1;
    };

    void AddState(State state);
    void AddParameter(std::string name, ParameterType type);
    void AddTransition(Transition t);
    // The state entered when the animator starts (default: the first added).
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }
    void AddBehaviour(const std::string& state, std::shared_ptr<AnimatorStateBehaviour> b);
    // Calls `fn` each time the state's normalised time passes `normalizedTime`.
    void AddEvent(const std::string& state, float normalizedTime, std::function<void()> fn);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool GetTrigger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    bool HasParameter(const std::string& name) const;
    const std::vector<Parameter>& parameters() const { return parameters_; }

    // Switches to a state at once (exit and enter hooks run).
    void Play(const std::string& state, float normalizedTime = 0);
    const std::string& currentStateName() const { return current_; }
    bool IsInState(const std::string& name) const { return current_ == name; }
    float normalizedTime() const { return normalizedTime_; }

    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }

    Sink<const std::string&> OnStateEnter() { return onStateEnter_.GetSink(); }
    Sink<const std::string&> OnStateExit() { return onStateExit_.GetSink(); }

  protected:
    void Start() override;
    void Update() override;

  private:
    Signal<const std::string&> onStateEnter_;
    Signal<const std::string&> onStateExit_;
    struct StateData {
        State state;
        std::vector<std::shared_ptr<AnimatorStateBehaviour>> behaviours;
        struct Mark {
            float at;
            std::function<void()> fn;
        };
        std::vector<Mark> events;
    };
    struct ParamValue {
        Parameter param;
        bool value = false;
    };
    StateData* Find(const std::string& name);
    ParamValue* FindParam(const std::string& name);
    const ParamValue* FindParam(const std::string& name) const;
    bool TryTransitions();
    void Enter(const std::string& name, float normalizedTime);
    void Advance(float dt);

    std::vector<StateData> states_;
    std::vector<ParamValue> values_;
    std::vector<Parameter> parameters_;
    std::vector<Transition> transitions_;
    std::string defaultState_;
    std::string current_;
    float normalizedTime_ = 0;
    float speed_ = 1;
    bool started_ = false;
};

}  // namespace platform
