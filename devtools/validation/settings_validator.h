// Walks a record through its member descriptors and collects the messages of every failing
// validation mark, per type name; also the descriptors of the framework settings.
#pragma once

#include "devtools/validation/member_descriptor.h"
#include "devtools/validation/validation_result.h"
#include "framework/config/kesto_framework_settings.h"

namespace devtools {

class SettingsValidator {
  public:
    static constexpr const char* kSettingsTypeName = "KestoFrameworkSettings";

    ValidationResult Validate(const framework::KestoFrameworkSettings& settings) const;
    // The walk; skipIosOnly leaves out the marks of iOS-only members.
    static ValidationResult ValidateInternal(const ValidatedValue& value, bool skipIosOnly = true);
    static ValidatedValue GetValue(const MemberDescriptor& member, const void* record);
    static bool HasAttribute(const MemberDescriptor& member, const std::type_info& mark);

    static const TypeDescriptor& SettingsDescriptor();
    static const TypeDescriptor& ProductAnalyticsKeysDescriptor();
};

// The same walk with the marks of iOS-only members checked as well.
class KestoValidationExtension {
  public:
    static ValidationResult KestoValidate(const ValidatedValue& value);
};

// Validates the settings and logs the report; true when valid. report receives the text.
bool ValidateSettings(const framework::KestoFrameworkSettings& settings,
                      std::string* report = nullptr);

}  // namespace devtools
