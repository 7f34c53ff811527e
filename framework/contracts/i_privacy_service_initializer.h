// The privacy flows run at start (consents, terms, age gate, tracking): loading step
// "vantix_privacy".
#pragma once

#include "framework/contracts/i_kesto_framework_initializable.h"

namespace framework {

class IPrivacyServiceInitializer : public virtual IKestoFrameworkInitializable {};

}  // namespace framework
