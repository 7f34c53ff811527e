// The installers of a scene or object context, run in the order added: installer
// components (not owned; skipped once destroyed) and plain installers (owned).
#pragma once

#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/di/i_installer.h"

namespace platform {

class InstallerList {
  public:
    void Add(IInstaller* installer);
    void Add(std::shared_ptr<IInstaller> installer);
    // Logs and skips an installer that fails.
    void InstallAll(Container& container) const;

  private:
    struct Entry {
        IInstaller* raw = nullptr;
        std::shared_ptr<IInstaller> owned;
        ObjectId object;  // of an installer component; {} for none
    };
    std::vector<Entry> entries_;
};

}  // namespace platform
