/*
 * Puts the core services on a single object and gives each its dependencies while the world is
 * still under construction. The services wake only once that construction ends, so Initialize can
 * read the injected records. The sound and music objects are built as children within the same
 * span.
 */
#include "game/foundation/services/core_services.h"

#include "game/foundation/app/application_service.h"
#include "game/foundation/app/fps_counter.h"
#include "game/foundation/app/optimization_service.h"
#include "game/foundation/audio/music_service.h"
#include "game/foundation/audio/sound_objects.h"
#include "game/foundation/audio/sound_service.h"
#include "game/foundation/player/data_service.h"
#include "game/foundation/player/score_service.h"
#include "game/foundation/scenes/scene_service.h"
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
    // Without this bracket a service could wake inside AddComponent, before InjectDependencies has
    // run on it.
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
    // Built before EndConstruction, so these objects already exist when the sound and music
    // services start.
    BuildSoundObjects(go->transform());
    BuildMusicObjects(go->transform());
    world.EndConstruction();
    return go;
}

}  // namespace game
