// A per-platform text: store ids, SDK keys, ad unit ids.
#pragma once

#include <string>

#include "framework/config/kesto_platform_specific.h"

namespace framework {

class KestoPlatformSpecificString : public KestoPlatformSpecific<std::string> {
  public:
    KestoPlatformSpecificString() = default;
    KestoPlatformSpecificString(std::string iOSValue, std::string androidValue) {
        SetValue(std::move(iOSValue), platform::RuntimePlatform::IPhonePlayer);
        SetValue(std::move(androidValue), platform::RuntimePlatform::Android);
    }
};

}  // namespace framework
