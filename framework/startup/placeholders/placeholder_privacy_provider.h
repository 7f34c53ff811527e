// PLACEHOLDER for the privacy step until the privacy layer provides it: starts at once and shows no
// dialog.
#pragma once

#include "framework/contracts/i_privacy_provider.h"
#include "framework/contracts/i_privacy_service_initializer.h"
#include "framework/startup/placeholders/starts_at_once.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderPrivacyProvider final : public IPrivacyProvider,
                                         public StartsAtOnce<IPrivacyServiceInitializer> {
  public:
    using Interfaces = platform::TypeList<IPrivacyProvider, IPrivacyServiceInitializer>;
};

}  // namespace framework
