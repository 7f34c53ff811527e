// Builds the application's container once per run, before scene 0's components start:
// the framework installer, then the config records, then any installers the program
// adds. The container outlives every scene load, a reload of scene 0 included.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/startup/kesto_framework_installer.h"
#include "platform/di/i_installer.h"

namespace platform {
class Container;
class World;
}  // namespace platform

namespace framework {

class ConfigInstaller;

struct ApplicationContainerOptions {
    KestoFrameworkInstaller::FeatureInstallers features =
        KestoFrameworkInstaller::FeatureInstallers::Placeholders();
    // Run after the framework's own and the config records, in order.
    std::vector<std::shared_ptr<platform::IInstaller>> installers;
    // Adds the game's config records after the framework's two.
    std::function<void(ConfigInstaller&)> configs;
};

// A second call in the same world returns the container built by the first.
std::shared_ptr<platform::Container> BootApplicationContainer(
    platform::World& world, ApplicationContainerOptions options = {});

}  // namespace framework
