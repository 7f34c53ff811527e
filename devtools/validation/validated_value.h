// A member's value as the validation marks see it. C++ has no reflection, so a record
// that takes part in validation lists its members, their marks and getters in a
// TypeDescriptor (see member_descriptor.h).
#pragma once

#include <optional>
#include <string>

#include "framework/config/kesto_platform_specific_string.h"
#include "framework/config/serializable_environment_info.h"

namespace devtools {

struct TypeDescriptor;

struct ValidatedValue {
    bool present = false;
    const std::string* text = nullptr;
    std::optional<int> number;
    const framework::KestoPlatformSpecificString* platformString = nullptr;
    const framework::SerializableEnvironmentInfo* environment = nullptr;
    // A record with marked members of its own, walked into.
    const void* record = nullptr;
    const TypeDescriptor* type = nullptr;

    static ValidatedValue Absent() { return {}; }
    static ValidatedValue Text(const std::string& value) {
        ValidatedValue v;
        v.present = true;
        v.text = &value;
        return v;
    }
    static ValidatedValue Int(int value) {
        ValidatedValue v;
        v.present = true;
        v.number = value;
        return v;
    }
    static ValidatedValue Of(const framework::KestoPlatformSpecificString& value) {
        ValidatedValue v;
        v.present = true;
        v.platformString = &value;
        return v;
    }
    static ValidatedValue Of(const framework::SerializableEnvironmentInfo* value) {
        ValidatedValue v;
        v.present = value != nullptr;
        v.environment = value;
        return v;
    }
    static ValidatedValue Record(const void* value, const TypeDescriptor& descriptor) {
        ValidatedValue v;
        v.present = value != nullptr;
        v.record = value;
        v.type = &descriptor;
        return v;
    }
};

}  // namespace devtools
