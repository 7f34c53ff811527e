// The engine's garbage collection. Memory here is freed as soon as its last owner lets
// go, so there is nothing to trace: a full collection hands the heap's free pages back
// to the system instead.
#pragma once

namespace platform {

class GC {
  public:
    static void Collect();
};

}  // namespace platform
