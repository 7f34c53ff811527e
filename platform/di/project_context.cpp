/*
 * Holds the application container and a table from scene handle to scene container. The first
 * GetContainer call runs the collected installers and builds, which closes the list to later ones.
 * The table holds weak pointers, so it keeps no scene container alive.
 */
#include "platform/di/project_context.h"

#include "platform/async/task_exceptions.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace platform {

ProjectContext& ProjectContext::Instance() {
    return World::Current().Service<ProjectContext>();
}

void ProjectContext::AddInstaller(std::shared_ptr<IInstaller> installer) {
    if (!installer)
        return;
    if (container_) {
        Log::Error("The application container is installed already; a later installer is ignored");
        return;
    }
    installers_.push_back(std::move(installer));
}

std::shared_ptr<Container> ProjectContext::GetContainer() {
    if (container_)
        return container_;
    // Stored before the installers run, so an installer that asks for the application container
    // gets this one instead of starting a second install.
    container_ = Container::Create();
    container_->SetContext(0, nullptr, true);
    for (auto& installer : installers_) {
        IInstaller& i = *installer;
        try {
            i.InstallBindings(*container_);
        } catch (...) {
            Log::Errorf("Installer {} failed: {}", detail::TypeName(typeid(i)),
                        DescribeFailure(std::current_exception()));
        }
    }
    container_->Build();
    return container_;
}

std::shared_ptr<Container> ProjectContext::ContainerForScene(int sceneHandle) {
    auto it = sceneContainers_.find(sceneHandle);
    if (it != sceneContainers_.end())
        if (auto c = it->second.lock())
            return c;
    return GetContainer();
}

void ProjectContext::RegisterSceneContainer(int sceneHandle, std::weak_ptr<Container> container) {
    sceneContainers_[sceneHandle] = std::move(container);
}

void ProjectContext::UnregisterSceneContainer(int sceneHandle, const Container* container) {
    auto it = sceneContainers_.find(sceneHandle);
    if (it == sceneContainers_.end())
        return;
    auto c = it->second.lock();
    // Erases an expired entry or the caller's own; a different live container registered under the
    // same handle stays.
    if (!c || c.get() == container)
        sceneContainers_.erase(it);
}

void ProjectContext::OnWorldShutdown() {
    sceneContainers_.clear();
    // Disposed while container_ is still set, so a service that calls GetContainer during disposal
    // doesn't create a new container.
    if (container_)
        container_->Dispose();
    container_.reset();
    installers_.clear();
}

}  // namespace platform
