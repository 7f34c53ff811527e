// The start of backend analytics (the player's profile fields): loading step "vantix_analytics".
#pragma once

#include "framework/contracts/i_kesto_framework_initializable.h"

namespace framework {

class IVantixAnalyticsInitializer : public virtual IKestoFrameworkInitializable {};

}  // namespace framework
