// The framework's composition root: binds every framework service into the application
// container in its fixed order. The services of the backend, privacy, analytics, ads and
// engagement layers come through feature installers, so the program can hand in the real
// ones; by default they are the placeholders that let start-up run end to end.
#pragma once

#include <memory>

#include "platform/core/template.h"
#include "platform/di/i_installer.h"

namespace framework {

class KestoFrameworkInstaller final : public platform::IInstaller {
  public:
    struct FeatureInstallers {
        std::shared_ptr<platform::IInstaller> rating;        // the rating prompt
        std::shared_ptr<platform::IInstaller> notification;  // local notifications
        std::shared_ptr<platform::IInstaller> analytics;     // the analytics facade
        // The backend layer with the privacy services.
        std::shared_ptr<platform::IInstaller> vantix;
        // The game-server request runner: for now the run-time copy of its settings asset.
        std::shared_ptr<platform::IInstaller> serverRequestHandler;
        std::shared_ptr<platform::IInstaller> ads;
        std::shared_ptr<platform::IInstaller> appCore;  // the analytics SDKs' app core
        std::shared_ptr<platform::IInstaller> forceUpdate;

        static FeatureInstallers Placeholders();
    };

    KestoFrameworkInstaller();
    explicit KestoFrameworkInstaller(FeatureInstallers features);

    // The framework UI canvas; its root carries the popup handler.
    platform::Template frameworkUICanvas;

    void InstallBindings(platform::Container& container) override;

  private:
    void InstallPopupHandler(platform::Container& container);
    static void InstallFeature(const std::shared_ptr<platform::IInstaller>& feature,
                               platform::Container& container);

    FeatureInstallers features_;
};

}  // namespace framework
