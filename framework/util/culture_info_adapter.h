// The device culture, taken once when the adapter is made: a later change of the device
// language is not seen.
#pragma once

#include <string>

#include "framework/contracts/i_culture_info.h"
#include "platform/di/deps.h"

namespace framework {

class CultureInfoAdapter final : public ICultureInfo {
  public:
    using Interfaces = platform::TypeList<ICultureInfo>;

    CultureInfoAdapter();
    const std::string& Name() const override { return cultureInfo_; }

  private:
    std::string cultureInfo_;
};

}  // namespace framework
