// PLACEHOLDER for local notifications until the engagement layer provides them: starts
// at once and schedules nothing.
#pragma once

#include "framework/common/i_kesto_framework_addon_initializable.h"
#include "framework/common/i_kesto_framework_disposable.h"
#include "framework/common/i_notification_provider.h"
#include "platform/async/tasks.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderNotificationService final : public INotificationProvider,
                                             public IKestoFrameworkAddonInitializable,
                                             public IKestoFrameworkDisposable {
  public:
    using Interfaces = platform::TypeList<INotificationProvider, IKestoFrameworkAddonInitializable,
                                          IKestoFrameworkDisposable>;

    bool IsReady() const override { return isReady_; }
    platform::Task<void> InitAsync() override {
        isReady_ = true;
        return platform::Tasks::CompletedTask();
    }
    void OnApplicationFocus(bool /*hasFocus*/) override {}
    void Dispose() override {}

  private:
    bool isReady_ = false;
};

}  // namespace framework
