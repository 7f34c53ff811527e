// Helpers for a feature that reads its own section of the KestoSettings asset: the
// elements of a list member, and the type name an element of a polymorphic list carries.
#pragma once

#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/json/json_field.h"

namespace game {

class SettingsSection {
  public:
    // Calls f(element, "key[i]") for each element of the list; false (error set) when
    // the section is not a list or f fails.
    template <class F>
    static bool ForEachElement(const nlohmann::json& list, const std::string& key,
                               std::string& error, F&& f) {
        if (list.is_null())
            return true;
        if (!list.is_array()) {
            error =
                fmt::format("\"{}\" is {}, not a list", key, platform::JsonField::TypeName(list));
            return false;
        }
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!f(list[i], fmt::format("{}[{}]", key, i)))
                return false;
        return true;
    }

    // The member "$type" of a list element; empty when there is none.
    static std::string TypeOf(const nlohmann::json& element) {
        std::string type;
        platform::JsonField::Get(element, "$type", type);
        return type;
    }
};

}  // namespace game
