/*
 * Puts the game's services on a single "Services" object while the current world is held in
 * construction. Each service receives the same dependencies right after it is added, then the
 * sound and music objects are built under the object's transform, and the object is returned to
 * the caller.
 */
#include "game/foundation/core_services.h"

#include "game/foundation/application/application_service.h"
#include "game/foundation/application/fps_counter.h"
#include "game/foundation/application/optimization_service.h"
#include "game/foundation/data_service.h"
#include "game/foundation/scenes/scene_service.h"
#include "game/foundation/score_service.h"
#include "game/foundation/sound/music_service.h"
#include "game/foundation/sound/sound_objects.h"
#include "game/foundation/sound/sound_service.h"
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
    // The construction stays open until EndConstruction below, so every service has its
    // dependencies and the sound objects exist before it closes. A return added in between would
    // leave the world in construction.
    world.BeginConstruction();
    platform::GameObject* go = platform::GameObject::Create("Services");
    // One line a service; they come alive by execution order, not by this order.
    AddService<DataService>(go, dependencies);
    AddService<ScoreService>(go, dependencies);
    AddService<SceneService>(go, dependencies);
    AddService<ApplicationService>(go, dependencies);
    // The optimisation service reads the frame-rate counter on its own object.
    AddService<OptimizationService>(go, dependencies);
    AddService<FPSCounter>(go, dependencies);
    AddService<SoundService>(go, dependencies);
    AddService<MusicService>(go, dependencies);
    BuildSoundObjects(go->transform());
    BuildMusicObjects(go->transform());
    world.EndConstruction();
    return go;
}

}  // namespace game
