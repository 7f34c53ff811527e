// The device's culture as the privacy flows pass it to the backend.
#pragma once

#include <string>

namespace framework {

class ICultureInfo {
  public:
    virtual ~ICultureInfo() = default;
    // language-REGION, e.g. "en-US".
    virtual const std::string& Name() const = 0;
};

}  // namespace framework
