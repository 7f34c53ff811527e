// Marks the framework services started together, all awaited at once, by the add-on
// loading step (rating, notifications, player messaging, event calendar, ads).
#pragma once

#include "framework/contracts/i_kesto_framework_initializable.h"

namespace framework {

class IKestoFrameworkAddonInitializable : public virtual IKestoFrameworkInitializable {};

}  // namespace framework
