// PLACEHOLDER for the backend session until the backend layer provides it: ready at
// once, with no account and no ban.
#pragma once

#include <string>

#include "framework/contracts/i_session_initializer.h"
#include "framework/contracts/i_session_provider.h"
#include "platform/async/tasks.h"
#include "platform/core/application.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderSessionService final : public ISessionProvider, public ISessionInitializer {
  public:
    using Interfaces = platform::TypeList<ISessionProvider, ISessionInitializer>;

    bool IsReady() const override { return isReady_; }
    platform::Task<void> InitAsync() override {
        isReady_ = true;
        return platform::Tasks::CompletedTask();
    }
    std::string GetVantixAccountId() const override { return {}; }
    bool IsPlayerBanned() const override { return false; }
    bool HasInternetReachability() const override {
        return platform::Application::internetReachability() !=
               platform::NetworkReachability::NotReachable;
    }

  private:
    bool isReady_ = false;
};

}  // namespace framework
