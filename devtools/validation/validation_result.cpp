/*
 * Groups messages by name in a flat list searched from the front, which keeps names in first-seen
 * order where a sorted map would not.
 */
#include "devtools/validation/validation_result.h"

namespace devtools {

void ValidationResult::AddError(const std::string& name, const std::string& message) {
    for (auto& [key, messages] : Errors) {
        if (key == name) {
            messages.push_back(message);
            return;
        }
    }
    Errors.emplace_back(name, std::vector<std::string>{message});
}

void ValidationResult::AddErrors(const ValidationResult& other) {
    // Merging through AddError joins groups: A:[x] plus A:[y] gives A:[x, y].
    for (const auto& [name, messages] : other.Errors)
        for (const std::string& message : messages)
            AddError(name, message);
}

std::vector<std::string> ValidationResult::ErrorsOf(const std::string& name) const {
    for (const auto& [key, messages] : Errors)
        if (key == name)
            return messages;
    return {};
}

}  // namespace devtools
