// The live-operations event calendar handed out by the gateway; the backend layer gives it its
// members.
#pragma once

namespace framework {

class ILiveOpsCalendarProvider {
  public:
    virtual ~ILiveOpsCalendarProvider() = default;
};

}  // namespace framework
