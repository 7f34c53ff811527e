// PLACEHOLDER for backend analytics until the backend layer provides it: starts at once
// and keeps no profile fields.
#pragma once

#include "framework/contracts/i_vantix_analytics_initializer.h"
#include "framework/startup/placeholders/starts_at_once.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderVantixAnalyticsService final : public StartsAtOnce<IVantixAnalyticsInitializer> {
  public:
    using Interfaces = platform::TypeList<IVantixAnalyticsInitializer>;
};

}  // namespace framework
