/*
 * Turns the stored text into a boolean, a double or a 64-bit integer, and throws when the whole
 * text does not fit the asked type. The number readers work on a trimmed copy and give 0 for a
 * missing text, while the boolean reader matches the text as it stands and throws for a missing
 * one.
 */
#include "framework/config/kesto_config_value.h"

#include <cerrno>
#include <cstdlib>
#include <regex>

#include <fmt/format.h>

namespace framework {
namespace {

// Made once and shared by every value.
const std::regex& TruePattern() {
    static const std::regex pattern("^(1|true|t|yes|y|on)$", std::regex::icase);
    return pattern;
}
const std::regex& FalsePattern() {
    // The empty alternative after the last bar is what makes an empty text false; without it such
    // a text would throw.
    static const std::regex pattern("^(0|false|f|no|n|off|)$", std::regex::icase);
    return pattern;
}

// The result is a view into the argument's characters, so it must not outlive them. A text of
// blanks alone gives an empty view.
std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r\n\v\f";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Callers pass the untrimmed text, so the message shows the value as it was configured.
[[noreturn]] void NotA(std::string_view what, const std::string& text) {
    throw ConfigValueFormatError(fmt::format("ConfigValue '{}' is not {}", text, what));
}

}  // namespace

bool KestoConfigValue::BooleanValue() const {
    if (!value_)
        throw std::invalid_argument("ConfigValue has no text");
    if (std::regex_match(*value_, TruePattern()))
        return true;
    if (std::regex_match(*value_, FalsePattern()))
        return false;
    throw ConfigValueFormatError(fmt::format("ConfigValue '{}' is not a boolean value", *value_));
}

double KestoConfigValue::DoubleValue() const {
    if (!value_)
        return 0;
    std::string text(Trim(*value_));
    // strtod also reads hexadecimal, "inf" and "nan", which are not decimal texts.
    bool decimal = !text.empty() && text.find_first_not_of("0123456789+-.eE") == std::string::npos;
    // The character filter still lets through texts such as "1e" or "1-2". There strtod stops
    // early, so end falls short of the text's end and the value is refused. errno is cleared first
    // because strtod does not reset it on success.
    char* end = nullptr;
    errno = 0;
    double value = decimal ? std::strtod(text.c_str(), &end) : 0;
    if (!decimal || end != text.c_str() + text.size() || errno == ERANGE)
        NotA("a number", *value_);
    return value;
}

std::int64_t KestoConfigValue::LongValue() const {
    if (!value_)
        return 0;
    std::string text(Trim(*value_));
    // Skips one optional sign. A lone "-" then has size 1 equal to digits 1 and is refused, as is
    // the empty text with 0 and 0.
    std::size_t digits = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    if (text.size() == digits || text.find_first_not_of("0123456789", digits) != std::string::npos)
        NotA("an integer", *value_);
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(text.c_str(), &end, 10);
    // strtoll clamps on overflow instead of failing, so errno alone tells that 9223372036854775808
    // is one too large.
    if (errno == ERANGE)
        NotA("an integer in range", *value_);
    return value;
}

}  // namespace framework
