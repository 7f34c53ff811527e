// PLACEHOLDER for the forced-update check until the engagement layer provides it: the
// installed version always counts as up to date.
#pragma once

#include "framework/common/i_force_update_initializer.h"
#include "framework/common/i_kesto_framework_disposable.h"
#include "platform/async/tasks.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderForceUpdateService final : public IForceUpdateInitializer,
                                            public IKestoFrameworkDisposable {
  public:
    using Interfaces = platform::TypeList<IForceUpdateInitializer, IKestoFrameworkDisposable>;

    bool IsReady() const override { return isReady_; }
    platform::Task<void> InitAsync() override {
        isReady_ = true;
        return platform::Tasks::CompletedTask();
    }
    void Dispose() override {}

  private:
    bool isReady_ = false;
};

}  // namespace framework
