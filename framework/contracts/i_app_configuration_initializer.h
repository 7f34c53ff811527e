// The fetch of the remote app configuration: loading step "vantix_appconfiguration".
#pragma once

#include "framework/contracts/i_kesto_framework_initializable.h"

namespace framework {

class IAppConfigurationInitializer : public virtual IKestoFrameworkInitializable {};

}  // namespace framework
