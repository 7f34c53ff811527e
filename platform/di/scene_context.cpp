/*
 * Creates a scene's container under the application's, which is installed and built here if
 * nothing asked for it earlier. Binding and injection happen in Awake, building in Start.
 */
#include "platform/di/scene_context.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/di/project_context.h"

namespace platform {

void SceneContext::Awake() {
    ProjectContext& project = ProjectContext::Instance();
    sceneHandle_ = gameObject()->sceneHandle();
    container_ = project.GetContainer()->CreateSubContainer();
    container_->SetContext(sceneHandle_, nullptr, false);
    // Registered before injection and before object contexts awake (order -31900), so they find it
    // as their parent.
    project.RegisterSceneContainer(sceneHandle_, container_);
    installers_.InstallAll(*container_);
    auto* data = World::Current().Scenes().Data(sceneHandle_);
    if (!data)
        return;
    // A copy of weak references: injected code may create or destroy roots, which would upset a
    // loop over the live list.
    std::vector<Ref<GameObject>> roots(data->roots.begin(), data->roots.end());
    for (auto& r : roots)
        if (GameObject* g = r.Get())
            container_->Inject(g);
}

void SceneContext::Start() {
    if (container_)
        container_->Build();
}

void SceneContext::OnDestroy() {
    if (!container_)
        return;
    // At shutdown the world or the service may already be gone; the container is disposed either
    // way.
    if (World* w = World::TryCurrent())
        if (auto* p = w->FindService<ProjectContext>())
            p->UnregisterSceneContainer(sceneHandle_, container_.get());
    container_->Dispose();
}

}  // namespace platform
