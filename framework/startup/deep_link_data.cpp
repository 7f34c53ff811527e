/*
 * Stores a link's parameters in a flat list searched from the front, which keeps their order of
 * arrival; names are compared exactly, case included.
 */
#include "framework/startup/deep_link_data.h"

#include <exception>

#include <fmt/format.h>

namespace framework {

std::optional<std::string> DeepLinkData::GetParam(std::string_view name) const {
    for (const auto& [key, value] : params_)
        if (key == name)
            return value;
    return std::nullopt;
}

void DeepLinkData::AddParam(std::string_view name, std::string_view value, bool overrideExisting) {
    for (auto& [key, existing] : params_) {
        if (key != name)
            continue;
        if (overrideExisting)
            existing = std::string(value);
        return;
    }
    // Reached only when no entry has this name, so names stay unique.
    params_.emplace_back(std::string(name), std::string(value));
}

std::string DeepLinkData::ToString() const {
    // Callers get a fixed text instead of an exception when formatting fails.
    try {
        std::string text = "Deeplink Data : " + Uri;
        for (const auto& [key, value] : params_)
            text += fmt::format("  ***** {} : {}", key, value);
        return text;
    } catch (const std::exception&) {
        return "Something went wrong while serializing event!";
    }
}

}  // namespace framework
