// A configuration value held as text, read as a boolean, a number or the text itself.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace framework {

// The text cannot be read as the asked type.
class ConfigValueFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class KestoConfigValue {
  public:
    explicit KestoConfigValue(std::optional<std::string> value) : value_(std::move(value)) {}

    const std::optional<std::string>& StringValue() const { return value_; }
    // 1, true, t, yes, y, on are true and 0, false, f, no, n, off and the empty text are
    // false, in any letter case; the text is not trimmed. Anything else throws
    // ConfigValueFormatError; a missing text throws std::invalid_argument.
    bool BooleanValue() const;
    // Point as the decimal separator, blanks around allowed; a missing text reads as 0.
    double DoubleValue() const;
    std::int64_t LongValue() const;

  private:
    std::optional<std::string> value_;
};

}  // namespace framework
