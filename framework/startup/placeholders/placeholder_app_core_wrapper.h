// PLACEHOLDER for the analytics SDKs' shared app core until the analytics layer
// provides it: starts at once and enables nothing.
#pragma once

#include "framework/contracts/i_app_core_wrapper_initializer.h"
#include "framework/startup/placeholders/starts_at_once.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderAppCoreWrapper final : public StartsAtOnce<IAppCoreWrapperInitializer> {
  public:
    using Interfaces = platform::TypeList<IAppCoreWrapperInitializer>;
};

}  // namespace framework
