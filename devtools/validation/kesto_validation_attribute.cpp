/*
 * Decides whether a member's value satisfies a mark and words the message for one that does not.
 * The validator calls IsValid first and asks for the message on failure; an absent value fails all
 * four marks.
 */
#include "devtools/validation/kesto_validation_attribute.h"

namespace devtools {

bool KestoRequiredAttribute::IsValid(const ValidatedValue& value, bool) const {
    return value.present;
}

std::string KestoRequiredAttribute::FormatErrorMessage(const std::string& name) const {
    return "The " + name + " is null.";
}

bool KestoRequiredEnvironmentAttribute::IsValid(const ValidatedValue& value, bool) const {
    const framework::SerializableEnvironmentInfo* info = value.environment;
    // The pointer is tested before it is used, and a single empty field fails the whole
    // environment.
    return value.present && info && !info->Environment().empty() && !info->AppId().empty() &&
           !info->ClientSecret().empty();
}

std::string KestoRequiredEnvironmentAttribute::FormatErrorMessage(const std::string& name) const {
    return "The " + name + " is null.";
}

bool KestoRequiredStringAttribute::IsValid(const ValidatedValue& value, bool iosOnly) const {
    if (!value.present)
        return false;
    // Plain text is judged first; the platform pair is looked at when there is none.
    if (value.text)
        return !value.text->empty();
    if (value.platformString)
        return !value.platformString->iOS.empty() &&
               (iosOnly || !value.platformString->android.empty());
    // A value that holds neither kind of text fails.
    return false;
}

std::string KestoRequiredStringAttribute::FormatErrorMessage(const std::string& name) const {
    return "The " + name + " is empty or null.";
}

bool KestoRequiredIntAttribute::IsValid(const ValidatedValue& value, bool) const {
    if (!value.present || !value.number)
        return false;
    int n = *value.number;
    // Both limits are inclusive, and an unset limit does not restrict.
    if (min && n < *min)
        return false;
    if (max && n > *max)
        return false;
    // Zero needs its own permission even inside the limits: with min -5 and max 5, 0 still fails
    // unless canBeZero is set.
    return canBeZero || n != 0;
}

std::string KestoRequiredIntAttribute::FormatErrorMessage(const std::string& name) const {
    return "The " + name + " does not fit given conditions";
}

}  // namespace devtools
