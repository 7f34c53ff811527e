// A container could not give what was asked: nothing bound, several bindings where one
// was expected, a circular dependency, or a source that failed (a missing asset).
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class ResolveException : public std::runtime_error {
  public:
    explicit ResolveException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
