// A value that differs between iOS and Android, resolved for the running platform: the
// android side on Android, the iOS side everywhere else. JSON form: {"iOS": .., "android": ..}.
#pragma once

#include <utility>

#include "framework/config/json_record.h"
#include "platform/core/application.h"

namespace framework {

template <class T>
class KestoPlatformSpecific {
  public:
    T iOS{};
    T android{};

    const T& Value() const {
        return platform::Application::platform() == platform::RuntimePlatform::Android ? android
                                                                                       : iOS;
    }
    // The iPhone player writes the iOS side; every other platform the android side.
    void SetValue(T value, platform::RuntimePlatform runtimePlatform) {
        if (runtimePlatform == platform::RuntimePlatform::IPhonePlayer) {
            iOS = std::move(value);
        } else {
            android = std::move(value);
        }
    }

    static const JsonFields<KestoPlatformSpecific>& Fields() {
        static const JsonFields<KestoPlatformSpecific> fields{
            {"iOS", &KestoPlatformSpecific::iOS},
            {"android", &KestoPlatformSpecific::android},
        };
        return fields;
    }

    bool operator==(const KestoPlatformSpecific&) const = default;

  protected:
    KestoPlatformSpecific() = default;
};

}  // namespace framework
