// Local notifications as the rest of the game sees them.
#pragma once

namespace framework {

class INotificationProvider {
  public:
    virtual ~INotificationProvider() = default;
    // On gain clears what is shown; on loss hands the pending notifications to the
    // platform.
    virtual void OnApplicationFocus(bool hasFocus) = 0;
};

}  // namespace framework
