// The application's container: installed and built once, on first use, from the
// installers added before; it outlives scene loads and is disposed when the world ends.
// Scene and object containers inherit from it.
#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/world_service.h"
#include "platform/di/container.h"

namespace platform {

class ProjectContext final : public WorldService {
  public:
    static ProjectContext& Instance();  // of the current world

    // Installers run in the order added; one added after the install is refused (logged).
    void AddInstaller(std::shared_ptr<IInstaller> installer);
    template <class I, class... A>
    std::shared_ptr<I> AddInstaller(A&&... args) {
        auto installer = std::make_shared<I>(std::forward<A>(args)...);
        AddInstaller(std::static_pointer_cast<IInstaller>(installer));
        return installer;
    }

    // Installs and builds on first use.
    std::shared_ptr<Container> GetContainer();
    bool IsInstalled() const { return container_ != nullptr; }

    // The container of the scene's context, else the application container.
    std::shared_ptr<Container> ContainerForScene(int sceneHandle);
    void RegisterSceneContainer(int sceneHandle, std::weak_ptr<Container> container);
    void UnregisterSceneContainer(int sceneHandle, const Container* container);

    void OnWorldShutdown() override;

  private:
    std::vector<std::shared_ptr<IInstaller>> installers_;
    std::shared_ptr<Container> container_;
    std::unordered_map<int, std::weak_ptr<Container>> sceneContainers_;
};

}  // namespace platform
