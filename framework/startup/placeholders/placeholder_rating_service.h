// PLACEHOLDER for the rating prompt until the engagement layer provides it: starts at
// once and never asks.
#pragma once

#include "framework/contracts/i_kesto_framework_addon_initializable.h"
#include "framework/contracts/i_kesto_framework_disposable.h"
#include "framework/contracts/i_rating_provider.h"
#include "framework/startup/placeholders/starts_at_once.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderRatingService final : public IRatingProvider,
                                       public StartsAtOnce<IKestoFrameworkAddonInitializable>,
                                       public IKestoFrameworkDisposable {
  public:
    using Interfaces = platform::TypeList<IRatingProvider, IKestoFrameworkAddonInitializable,
                                          IKestoFrameworkDisposable>;

    bool OnReadyToShowRating(bool /*isPlayerHappy*/) override { return false; }
    void Dispose() override {}
};

}  // namespace framework
