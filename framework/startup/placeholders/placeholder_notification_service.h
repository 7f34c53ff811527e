// PLACEHOLDER for local notifications until the engagement layer provides them: starts
// at once and schedules nothing.
#pragma once

#include "framework/contracts/i_kesto_framework_addon_initializable.h"
#include "framework/contracts/i_kesto_framework_disposable.h"
#include "framework/contracts/i_notification_provider.h"
#include "framework/startup/placeholders/starts_at_once.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderNotificationService final : public INotificationProvider,
                                             public StartsAtOnce<IKestoFrameworkAddonInitializable>,
                                             public IKestoFrameworkDisposable {
  public:
    using Interfaces = platform::TypeList<INotificationProvider, IKestoFrameworkAddonInitializable,
                                          IKestoFrameworkDisposable>;

    void OnApplicationFocus(bool /*hasFocus*/) override {}
    void Dispose() override {}
};

}  // namespace framework
