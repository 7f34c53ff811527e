// The start of the analytics facade: loading step "kesto_analytics".
#pragma once

#include "framework/contracts/i_kesto_framework_initializable.h"

namespace framework {

class IKestoAnalyticsInitializer : public virtual IKestoFrameworkInitializable {};

}  // namespace framework
