#include "game/foundation/core_services.h"

#include "game/foundation/data_service.h"
#include "game/foundation/scenes/scene_service.h"
#include "game/foundation/score_service.h"
#include "platform/core/world.h"

namespace game {
namespace {

template <class S>
void AddService(platform::GameObject* go, const ServiceDependencies& dependencies) {
    go->AddComponent<S>()->InjectDependencies(dependencies);
}

}  // namespace

platform::GameObject* BuildCoreServices(const ServiceDependencies& dependencies) {
    platform::World& world = platform::World::Current();
    world.BeginConstruction();
    platform::GameObject* go = platform::GameObject::Create("Services");
    // One line a service; they come alive by execution order, not by this order.
    AddService<DataService>(go, dependencies);
    AddService<ScoreService>(go, dependencies);
    AddService<SceneService>(go, dependencies);
    world.EndConstruction();
    return go;
}

}  // namespace game
