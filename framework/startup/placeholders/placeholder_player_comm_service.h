// PLACEHOLDER for player messaging until the backend layer provides it: starts at once with no
// messages.
#pragma once

#include "framework/common/i_kesto_framework_addon_initializable.h"
#include "framework/common/i_kesto_framework_disposable.h"
#include "framework/common/i_player_comm_provider.h"
#include "platform/async/tasks.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderPlayerCommService final : public IPlayerCommProvider,
                                           public IKestoFrameworkAddonInitializable,
                                           public IKestoFrameworkDisposable {
  public:
    using Interfaces = platform::TypeList<IPlayerCommProvider, IKestoFrameworkAddonInitializable,
                                          IKestoFrameworkDisposable>;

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
