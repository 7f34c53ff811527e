// PLACEHOLDER for backend analytics until the backend layer provides it: starts at once
// and keeps no profile fields.
#pragma once

#include "framework/common/i_vantix_analytics_initializer.h"
#include "platform/async/tasks.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderVantixAnalyticsService final : public IVantixAnalyticsInitializer {
  public:
    using Interfaces = platform::TypeList<IVantixAnalyticsInitializer>;

    bool IsReady() const override { return isReady_; }
    platform::Task<void> InitAsync() override {
        isReady_ = true;
        return platform::Tasks::CompletedTask();
    }

  private:
    bool isReady_ = false;
};

}  // namespace framework
