// PLACEHOLDER for the forced-update check until the engagement layer provides it: the
// installed version always counts as up to date.
#pragma once

#include "framework/contracts/i_force_update_initializer.h"
#include "framework/contracts/i_kesto_framework_disposable.h"
#include "framework/startup/placeholders/starts_at_once.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderForceUpdateService final : public StartsAtOnce<IForceUpdateInitializer>,
                                            public IKestoFrameworkDisposable {
  public:
    using Interfaces = platform::TypeList<IForceUpdateInitializer, IKestoFrameworkDisposable>;

    void Dispose() override {}
};

}  // namespace framework
