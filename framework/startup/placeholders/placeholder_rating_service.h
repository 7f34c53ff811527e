// PLACEHOLDER for the rating prompt until the engagement layer provides it: starts at
// once and never asks.
#pragma once

#include "framework/common/i_kesto_framework_addon_initializable.h"
#include "framework/common/i_kesto_framework_disposable.h"
#include "framework/common/i_rating_provider.h"
#include "platform/async/tasks.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderRatingService final : public IRatingProvider,
                                       public IKestoFrameworkAddonInitializable,
                                       public IKestoFrameworkDisposable {
  public:
    using Interfaces = platform::TypeList<IRatingProvider, IKestoFrameworkAddonInitializable,
                                          IKestoFrameworkDisposable>;

    bool IsReady() const override { return isReady_; }
    platform::Task<void> InitAsync() override {
        isReady_ = true;
        return platform::Tasks::CompletedTask();
    }
    bool OnReadyToShowRating(bool /*isPlayerHappy*/) override { return false; }
    void Dispose() override {}

  private:
    bool isReady_ = false;
};

}  // namespace framework
