// Gives the start-up runner its ordered list of loading steps.
#pragma once

#include <vector>

#include "framework/startup/loading_step.h"

namespace framework {

class ILoadingStepProvider {
  public:
    virtual ~ILoadingStepProvider() = default;
    virtual std::vector<LoadingStep> Get() = 0;
};

}  // namespace framework
