// The settings editor's read-only description of one backend environment.
#pragma once

#include <string>

namespace framework {

class IReadOnlyEnvironmentInfo {
  public:
    virtual ~IReadOnlyEnvironmentInfo() = default;
    virtual std::string Environment() const = 0;
    virtual std::string AppId() const = 0;
    virtual std::string ClientSecret() const = 0;
    virtual std::string ServiceSecret() const = 0;
};

}  // namespace framework
