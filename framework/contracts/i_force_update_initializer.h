// The forced-update check: loading step "force_update".
#pragma once

#include "framework/contracts/i_kesto_framework_initializable.h"

namespace framework {

class IForceUpdateInitializer : public virtual IKestoFrameworkInitializable {};

}  // namespace framework
