// Facts about the device the application runs on.
#pragma once

namespace platform {

class SystemInfo {
  public:
    // Logical processors: the application state's count when set (tests, scripted
    // runs), else the machine's; at least 1.
    static int processorCount();
};

}  // namespace platform
