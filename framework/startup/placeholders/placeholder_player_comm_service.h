// PLACEHOLDER for player messaging until the backend layer provides it: starts at once with no
// messages.
#pragma once

#include "framework/contracts/i_kesto_framework_addon_initializable.h"
#include "framework/contracts/i_kesto_framework_disposable.h"
#include "framework/contracts/i_player_comm_provider.h"
#include "framework/startup/placeholders/starts_at_once.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderPlayerCommService final : public IPlayerCommProvider,
                                           public StartsAtOnce<IKestoFrameworkAddonInitializable>,
                                           public IKestoFrameworkDisposable {
  public:
    using Interfaces = platform::TypeList<IPlayerCommProvider, IKestoFrameworkAddonInitializable,
                                          IKestoFrameworkDisposable>;

    void Dispose() override {}
};

}  // namespace framework
