// The backend session as other services see it: whether it is up, the player's account,
// bans and reachability.
#pragma once

#include <string>

namespace framework {

class ISessionProvider {
  public:
    virtual ~ISessionProvider() = default;
    virtual bool IsReady() const = 0;
    virtual std::string GetVantixAccountId() const = 0;
    virtual bool IsPlayerBanned() const = 0;
    virtual bool HasInternetReachability() const = 0;
};

}  // namespace framework
