/*
 * Checks framework settings against tables that list their members, marks and getters.
 * ValidateInternal walks such a table, fetches a member's value, applies its marks and then
 * descends into the value, so nested records are checked by the same code. ValidateSettings runs
 * this on the settings, then logs the outcome and hands the text to the caller if asked. Getters
 * receive an untyped record pointer, so a record must be paired with the table written for its
 * type.
 */
#include "devtools/validation/settings_validator.h"

#include <typeinfo>

#include "platform/core/log.h"

namespace devtools {
namespace {

using framework::KestoFrameworkSettings;
using framework::ProductAnalyticsKeys;

template <class Mark>
std::shared_ptr<const KestoValidationAttribute> Make() {
    return std::make_shared<Mark>();
}

// The cast is unchecked: record must point to a KestoFrameworkSettings, as it does when Validate
// pairs it with SettingsDescriptor.
const KestoFrameworkSettings& AsSettings(const void* record) {
    return *static_cast<const KestoFrameworkSettings*>(record);
}

}  // namespace

const TypeDescriptor& SettingsValidator::ProductAnalyticsKeysDescriptor() {
    // Built on the first call and shared from then on, so the returned reference stays valid.
    static const TypeDescriptor descriptor{
        "ProductAnalyticsKeys",
        {
            {"GameKey",
             {Make<KestoRequiredStringAttribute>()},
             false,
             false,
             [](const void* r) {
                 return ValidatedValue::Of(static_cast<const ProductAnalyticsKeys*>(r)->GameKey);
             }},
            {"SecretKey",
             {Make<KestoRequiredStringAttribute>()},
             false,
             false,
             [](const void* r) {
                 return ValidatedValue::Of(static_cast<const ProductAnalyticsKeys*>(r)->SecretKey);
             }},
        }};
    return descriptor;
}

const TypeDescriptor& SettingsValidator::SettingsDescriptor() {
    // The two flags after the marks are iosOnly and readOnly, in that order; AppleStoreId is the
    // one entry here that sets the first.
    static const TypeDescriptor descriptor{
        kSettingsTypeName,
        {
            {"AppleStoreId",
             {Make<KestoRequiredStringAttribute>()},
             true,
             false,
             [](const void* r) { return ValidatedValue::Text(AsSettings(r).AppleStoreId); }},
            {"AdNetworkAppIdentifier",
             {Make<KestoRequiredStringAttribute>()},
             false,
             false,
             [](const void* r) {
                 return ValidatedValue::Of(AsSettings(r).AdNetworkAppIdentifier);
             }},
            {"environmentInfo",
             {Make<KestoRequiredEnvironmentAttribute>()},
             false,
             false,
             [](const void* r) {
                 const auto& info = AsSettings(r).environmentInfo;
                 // Passes the address of the held environment, or null when there is none; the
                 // settings must outlive the value.
                 return ValidatedValue::Of(info ? &*info : nullptr);
             }},
            {"ProductAnalyticsKeys",
             {Make<KestoRequiredAttribute>()},
             false,
             false,
             [](const void* r) {
                 // Hands over the nested record with its own table, which is what lets the walk
                 // reach GameKey and SecretKey. The mark on this entry matters too, since members
                 // without marks are not entered.
                 return ValidatedValue::Record(&AsSettings(r).ProductAnalyticsKeys,
                                               ProductAnalyticsKeysDescriptor());
             }},
            {"mediationSdkKey",
             {Make<KestoRequiredStringAttribute>()},
             false,
             false,
             [](const void* r) { return ValidatedValue::Text(AsSettings(r).mediationSdkKey); }},
            {"headerBiddingAppId",
             {Make<KestoRequiredStringAttribute>()},
             false,
             false,
             [](const void* r) { return ValidatedValue::Of(AsSettings(r).headerBiddingAppId); }},
        }};
    return descriptor;
}

ValidationResult SettingsValidator::Validate(const KestoFrameworkSettings& settings) const {
    return ValidateInternal(ValidatedValue::Record(&settings, SettingsDescriptor()));
}

ValidatedValue SettingsValidator::GetValue(const MemberDescriptor& member, const void* record) {
    // A descriptor without a getter counts as an absent value, so its required marks fail instead
    // of the call throwing.
    return member.getValue ? member.getValue(record) : ValidatedValue::Absent();
}

bool SettingsValidator::HasAttribute(const MemberDescriptor& member, const std::type_info& mark) {
    for (const auto& m : member.marks) {
        if (!m)
            continue;
        const auto& held = *m;
        // typeid on a polymorphic reference gives the mark's real type. The match is exact, so
        // asking for a base class does not find a derived mark.
        if (typeid(held) == mark)
            return true;
    }
    return false;
}

ValidationResult SettingsValidator::ValidateInternal(const ValidatedValue& value,
                                                     bool skipIosOnly) {
    ValidationResult result;
    // Reached for nested members as well: an absent member whose marks are checked yields its
    // mark's message and this one.
    if (!value.present) {
        result.AddError("Object Validation", "Object is null.");
        return result;
    }
    // Texts, numbers and other values without a table end the recursion here.
    if (!value.type || !value.record)
        return result;
    for (const MemberDescriptor& member : value.type->members) {
        if (member.marks.empty())
            continue;
        ValidatedValue memberValue = GetValue(member, value.record);
        // Skipping concerns the member's own marks; the walk into its value below still happens.
        if (!(skipIosOnly && member.iosOnly)) {
            for (const auto& mark : member.marks)
                if (mark && !mark->IsValid(memberValue, member.iosOnly))
                    result.AddError(value.type->name, mark->FormatErrorMessage(member.name));
        }
        // Errors from a nested record are filed under that record's type name, not under the
        // parent's.
        result.AddErrors(ValidateInternal(memberValue, skipIosOnly));
    }
    return result;
}

ValidationResult KestoValidationExtension::KestoValidate(const ValidatedValue& value) {
    // Passing false keeps the marks of iOS-only members in the check; those marks still learn that
    // the Android side is not needed.
    return SettingsValidator::ValidateInternal(value, false);
}

bool ValidateSettings(const KestoFrameworkSettings& settings, std::string* report) {
    ValidationResult result = SettingsValidator().Validate(settings);
    std::string name(KestoFrameworkSettings::kAssetName);
    std::string text;
    if (result.IsValid()) {
        text = name + " is valid for use.";
        platform::Log::Info(text);
    } else {
        text = name + " is invalid! Please check\n";
        // Messages are grouped by type name. A missing game key, for example, gives
        // "--ProductAnalyticsKeys" followed by "----The GameKey is empty or null."
        for (const auto& [type, messages] : result.Errors) {
            text += "--" + type + "\n";
            for (const std::string& message : messages)
                text += "----" + message + "\n";
        }
        platform::Log::Error(text);
    }
    // The report is optional; null means the caller wants just the log line and the return value.
    if (report)
        *report = text;
    return result.IsValid();
}

}  // namespace devtools
