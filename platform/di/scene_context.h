// The container of one scene, a sub-container of the application's. Put it in the
// scene with its installers: when the scene awakes it installs them, then injects every
// IInjectable component of the scene (inactive ones included) before those components
// awake; at its Start it builds (Initialize); it is disposed with the scene.
#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/di/container.h"
#include "platform/di/installer_list.h"

namespace platform {

class SceneContext : public Component {
  public:
    static constexpr int kExecutionOrder = -32000;
    int ExecutionOrder() const override { return kExecutionOrder; }

    void AddInstaller(IInstaller* installerComponent) { installers_.Add(installerComponent); }
    void AddInstaller(std::shared_ptr<IInstaller> installer) {
        installers_.Add(std::move(installer));
    }
    template <class I, class... A>
    std::shared_ptr<I> AddInstaller(A&&... args) {
        auto installer = std::make_shared<I>(std::forward<A>(args)...);
        installers_.Add(std::static_pointer_cast<IInstaller>(installer));
        return installer;
    }

    // Empty until the context has awoken.
    const std::shared_ptr<Container>& GetContainer() const { return container_; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    InstallerList installers_;
    std::shared_ptr<Container> container_;
    int sceneHandle_ = 0;
};

}  // namespace platform
