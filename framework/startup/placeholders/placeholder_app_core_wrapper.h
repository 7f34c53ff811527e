// PLACEHOLDER for the analytics SDKs' shared app core until the analytics layer
// provides it: starts at once and enables nothing.
#pragma once

#include "framework/common/i_app_core_wrapper_initializer.h"
#include "platform/async/tasks.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderAppCoreWrapper final : public IAppCoreWrapperInitializer {
  public:
    using Interfaces = platform::TypeList<IAppCoreWrapperInitializer>;

    bool IsReady() const override { return isReady_; }
    platform::Task<void> InitAsync() override {
        isReady_ = true;
        return platform::Tasks::CompletedTask();
    }

  private:
    bool isReady_ = false;
};

}  // namespace framework
