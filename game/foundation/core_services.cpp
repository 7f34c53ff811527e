#include "game/foundation/core_services.h"

#include "game/foundation/data_service.h"
#include "game/foundation/score_service.h"
#include "platform/core/world.h"

namespace game {

platform::GameObject* BuildCoreServices(const ServiceDependencies& dependencies) {
    platform::World& world = platform::World::Current();
    world.BeginConstruction();
    platform::GameObject* go = platform::GameObject::Create("Services");
    go->AddComponent<DataService>()->InjectDependencies(dependencies);
    go->AddComponent<ScoreService>()->InjectDependencies(dependencies);
    world.EndConstruction();
    return go;
}

}  // namespace game
