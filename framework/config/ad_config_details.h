// A key with a per-platform text value, for ad configuration.
#pragma once

#include <string>

#include "framework/config/kesto_platform_specific_string.h"

namespace framework {

struct AdConfigDetails {
    std::string Key;
    KestoPlatformSpecificString Value;
};

}  // namespace framework
