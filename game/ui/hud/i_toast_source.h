// Shows a short toast text for screens that cannot name the feedback service (the
// feedback service implements it).
#pragma once

#include <string>

#include "platform/core/math.h"

namespace game {

struct ToastRequest {
    std::string text;
    float fontSize = 80;
    platform::Vector3 worldPosition;
    float waitSeconds = 1;
    int fontMaterial = 0;
};

class IToastSource {
  public:
    virtual ~IToastSource() = default;
    virtual void ShowToast(const ToastRequest& request) = 0;
};

}  // namespace game
