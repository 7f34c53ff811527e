// Game-side start-up work that joins the last loading step ("custom_game_init"); bind it
// in the application container and it is awaited with the others.
#pragma once

#include "platform/async/task.h"

namespace framework {

class IKestoExternalInitializable {
  public:
    virtual ~IKestoExternalInitializable() = default;
    virtual platform::Task<void> InitAsync() = 0;
};

}  // namespace framework
