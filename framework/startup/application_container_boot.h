// Builds the application's container once per run, before scene 0's components start:
// the framework installer, then the config records, then any installers the program
// adds. The container outlives every scene load, a reload of scene 0 included.
#pragma once

#include <memory>
#include <vector>

#include "framework/startup/kesto_framework_installer.h"
#include "platform/di/i_installer.h"

namespace platform {
class Container;
class World;
}  // namespace platform

namespace framework {

struct ApplicationContainerOptions {
    KestoFrameworkInstaller::FeatureInstallers features =
        KestoFrameworkInstaller::FeatureInstallers::Placeholders();
    // Run after the framework's own, in order (the game's config records and services).
    std::vector<std::shared_ptr<platform::IInstaller>> installers;
};

// A second call in the same world returns the container built by the first.
std::shared_ptr<platform::Container> BootApplicationContainer(
    platform::World& world, ApplicationContainerOptions options = {});

}  // namespace framework
