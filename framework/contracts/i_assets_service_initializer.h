// The start of downloadable assets (the asset metadata): loading step "vantix_assets".
#pragma once

#include "framework/contracts/i_kesto_framework_initializable.h"

namespace framework {

class IAssetsServiceInitializer : public virtual IKestoFrameworkInitializable {};

}  // namespace framework
