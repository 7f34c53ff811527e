// PLACEHOLDER for the privacy step until the privacy layer provides it: starts at once and shows no
// dialog.
#pragma once

#include "framework/common/i_privacy_provider.h"
#include "framework/common/i_privacy_service_initializer.h"
#include "platform/async/tasks.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderPrivacyProvider final : public IPrivacyProvider,
                                         public IPrivacyServiceInitializer {
  public:
    using Interfaces = platform::TypeList<IPrivacyProvider, IPrivacyServiceInitializer>;

    bool IsReady() const override { return isReady_; }
    platform::Task<void> InitAsync() override {
        isReady_ = true;
        return platform::Tasks::CompletedTask();
    }

  private:
    bool isReady_ = false;
};

}  // namespace framework
