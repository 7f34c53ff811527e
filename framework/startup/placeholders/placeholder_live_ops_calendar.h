// PLACEHOLDER for the live-operations event calendar until the backend layer provides it: starts at
// once with no events.
#pragma once

#include "framework/contracts/i_kesto_framework_addon_initializable.h"
#include "framework/contracts/i_kesto_framework_disposable.h"
#include "framework/contracts/i_live_ops_calendar_provider.h"
#include "framework/startup/placeholders/starts_at_once.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderLiveOpsCalendar final : public ILiveOpsCalendarProvider,
                                         public StartsAtOnce<IKestoFrameworkAddonInitializable>,
                                         public IKestoFrameworkDisposable {
  public:
    using Interfaces =
        platform::TypeList<ILiveOpsCalendarProvider, IKestoFrameworkAddonInitializable,
                           IKestoFrameworkDisposable>;

    void Dispose() override {}
};

}  // namespace framework
