// The container of one object and its children, a sub-container of its scene's (or of
// the container that instantiated it). It installs its installers and injects its own
// tree when it awakes, builds at its Start and is disposed with the object.
#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/di/installer_list.h"

namespace platform {

class Container;

class GameObjectContext : public Component {
  public:
    static constexpr int kExecutionOrder = -31900;
    int ExecutionOrder() const override { return kExecutionOrder; }

    void AddInstaller(IInstaller* installerComponent) { installers_.Add(installerComponent); }
    void AddInstaller(std::shared_ptr<IInstaller> installer) {
        installers_.Add(std::move(installer));
    }

    const std::shared_ptr<Container>& GetContainer() const { return container_; }

    // While a container instantiates a template, object contexts awaking in it take that
    // container as their parent.
    class ParentScope {
      public:
        explicit ParentScope(std::shared_ptr<Container> parent);
        ~ParentScope();
        ParentScope(const ParentScope&) = delete;
        ParentScope& operator=(const ParentScope&) = delete;

      private:
        std::shared_ptr<Container> previous_;
    };

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    InstallerList installers_;
    std::shared_ptr<Container> container_;
};

}  // namespace platform
