// PLACEHOLDER for the privacy step until the privacy layer provides it: starts at once, shows no
// dialog and logs a request for the consent options.
#pragma once

#include "framework/contracts/i_privacy_provider.h"
#include "framework/contracts/i_privacy_service_initializer.h"
#include "framework/startup/placeholders/starts_at_once.h"
#include "platform/core/log.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderPrivacyProvider final : public IPrivacyProvider,
                                         public StartsAtOnce<IPrivacyServiceInitializer> {
  public:
    using Interfaces = platform::TypeList<IPrivacyProvider, IPrivacyServiceInitializer>;

    // No consent region is known, so the options are never required.
    bool IsOptionsDialogRequired() const override { return false; }
    void OnShowOptionsDialogButtonClicked() override {
        platform::Log::Warning("The consent options dialog is not available yet");
    }
};

}  // namespace framework
