// The start of the backend session (one login attempt): loading step "vantix_session".
#pragma once

#include "framework/contracts/i_kesto_framework_initializable.h"

namespace framework {

class ISessionInitializer : public virtual IKestoFrameworkInitializable {};

}  // namespace framework
