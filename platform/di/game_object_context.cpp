/*
 * Gives an object its own container, whose parent is the instantiating container if a ParentScope
 * is active and otherwise the one serving the object's scene. Awake must bind before it injects,
 * since injected components resolve from those bindings.
 */
#include "platform/di/game_object_context.h"

#include "platform/core/game_object.h"
#include "platform/di/container.h"
#include "platform/di/project_context.h"

namespace platform {
namespace {
std::shared_ptr<Container> gInstantiating;
}

// Saves the outer parent and restores it on destruction, so nested instantiations unwind correctly
// as long as scopes end in reverse order.
GameObjectContext::ParentScope::ParentScope(std::shared_ptr<Container> parent)
    : previous_(std::exchange(gInstantiating, std::move(parent))) {}

GameObjectContext::ParentScope::~ParentScope() {
    gInstantiating = std::move(previous_);
}

void GameObjectContext::Awake() {
    std::shared_ptr<Container> parent =
        gInstantiating ? gInstantiating
                       : ProjectContext::Instance().ContainerForScene(gameObject()->sceneHandle());
    container_ = parent->CreateSubContainer();
    container_->SetContext(gameObject()->sceneHandle(), transform(), false);
    installers_.InstallAll(*container_);
    container_->InjectTree(gameObject(), true);
}

void GameObjectContext::Start() {
    if (container_)
        container_->Build();
}

void GameObjectContext::OnDestroy() {
    if (container_)
        container_->Dispose();
}

}  // namespace platform
