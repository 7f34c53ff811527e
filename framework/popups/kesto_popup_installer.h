// Installs the framework popups: the close signal (when a signal bus is already bound;
// the framework installer declares it again once its bus exists) and the popup factory.
#pragma once

#include "platform/di/i_installer.h"

namespace framework {

class KestoPopupInstaller final : public platform::IInstaller {
  public:
    void InstallBindings(platform::Container& container) override;
};

}  // namespace framework
