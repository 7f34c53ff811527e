// The start of cloud key-value storage: loading step "vantix_storage".
#pragma once

#include "framework/contracts/i_kesto_framework_initializable.h"

namespace framework {

class IStorageServiceInitializer : public virtual IKestoFrameworkInitializable {};

}  // namespace framework
