// The occasions of an app-open ad: the first start of the application, and a return to
// it from the background.
#pragma once

namespace framework::AppOpenAdDisplayConditions {

enum class Placement { ColdStart = 0, SoftLaunch = 1 };

}  // namespace framework::AppOpenAdDisplayConditions
