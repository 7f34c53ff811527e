#include "framework/startup/application_container_boot.h"

#include "framework/config/config_installer.h"
#include "platform/async/scheduler.h"
#include "platform/core/world.h"
#include "platform/di/container.h"
#include "platform/di/project_context.h"

namespace framework {

// Registers the installers in their fixed order and only then asks for the container. When the
// project is already installed, the options of the later call are ignored, its installers and
// config callback included.
std::shared_ptr<platform::Container> BootApplicationContainer(platform::World& world,
                                                              ApplicationContainerOptions options) {
    auto& project = world.Service<platform::ProjectContext>();
    if (project.IsInstalled())
        return project.GetContainer();
    // The start-up awaits tasks from the first moment: the scheduler must exist.
    world.Service<platform::Scheduler>();
    project.AddInstaller(std::make_shared<KestoFrameworkInstaller>(std::move(options.features)));
    auto configs = std::make_shared<ConfigInstaller>();
    // Must come before the move below, which leaves this pointer empty.
    if (options.configs)
        options.configs(*configs);
    project.AddInstaller(std::move(configs));
    for (auto& installer : options.installers)
        project.AddInstaller(std::move(installer));
    return project.GetContainer();
}

}  // namespace framework
