// The start of the backend SDK application: loading step "vantix_init".
#pragma once

#include "framework/contracts/i_kesto_framework_initializable.h"

namespace framework {

class IVantixHandlerInitializer : public virtual IKestoFrameworkInitializable {};

}  // namespace framework
