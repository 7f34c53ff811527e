// Fills a container with bindings. Installers may run other installers
// (container.Install<Other>()), which bind in place, in order.
#pragma once

namespace platform {

class Container;

class IInstaller {
  public:
    virtual ~IInstaller() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace platform
