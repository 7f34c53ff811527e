// The check of the analytics SDKs' shared app core: the app-core loading step.
#pragma once

#include "framework/contracts/i_kesto_framework_initializable.h"

namespace framework {

class IAppCoreWrapperInitializer : public virtual IKestoFrameworkInitializable {};

}  // namespace framework
