#include "framework/config/json_record.h"

#include <cstdlib>

namespace framework::detail {

std::string JoinPath(std::string_view parent, std::string_view child) {
    if (parent.empty())
        return std::string(child);
    return fmt::format("{}.{}", parent, child);
}

std::string WrongType(std::string_view path, const nlohmann::json& value, const char* expected) {
    // Only the kind of value is named: a section may carry values that must not reach a log.
    return fmt::format("field \"{}\" is {}, expected {}", path,
                       platform::JsonField::TypeName(value), expected);
}

double FloatForJson(float value) {
    std::string text = fmt::format("{}", value);
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace framework::detail
