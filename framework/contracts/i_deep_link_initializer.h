// The start of the deep-link receiver: loading step "deeplink_init".
#pragma once

#include "framework/contracts/i_kesto_framework_initializable.h"

namespace framework {

class IDeepLinkInitializer : public virtual IKestoFrameworkInitializable {};

}  // namespace framework
