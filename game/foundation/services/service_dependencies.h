// What the scene's installer hands every game service (and every popup condition)
// before it starts: the remote-config records and the framework facade.
#pragma once

#include <memory>

namespace framework {
class KestoStandardSetupConfigs;
class IKestoFrameworkGateway;
}  // namespace framework

namespace game {

class GameConfigs;
class EndlessLevelConfigs;

struct ServiceDependencies {
    std::shared_ptr<framework::KestoStandardSetupConfigs> standardSetupConfigs;
    std::shared_ptr<GameConfigs> gameConfigs;
    std::shared_ptr<EndlessLevelConfigs> endlessLevelConfigs;
    std::shared_ptr<framework::IKestoFrameworkGateway> gateway;
};

}  // namespace game
