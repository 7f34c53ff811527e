// One loading step of the start-up: its id (logged and sent to analytics), the label the
// loading screen shows while it runs, and the action that starts it.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/async/task.h"

namespace framework {

struct LoadingStep {
    using StepAction = std::function<platform::Task<void>()>;

    LoadingStep() = default;
    LoadingStep(std::string name, std::string loadingScreenName, StepAction action)
        : Name(std::move(name)),
          LoadingScreenName(std::move(loadingScreenName)),
          Action(std::move(action)) {}
    LoadingStep(std::string name, StepAction action)
        : LoadingStep(std::move(name), "Loading", std::move(action)) {}

    std::string Name;
    std::string LoadingScreenName;
    StepAction Action;
};

}  // namespace framework
