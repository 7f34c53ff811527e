// Binds the remote-config record assets, one shared run-time copy each, under its own
// class, IKestoInitializable, IKestoDisposable and VantixConfig, in list order. The list
// starts with the framework's two records; game code adds its own:
//   installer.Add<EndlessLevelConfigs>().Add<GameConfigs>();
#pragma once

#include <functional>
#include <vector>

#include "framework/config/i_kesto_disposable.h"
#include "framework/config/i_kesto_initializable.h"
#include "framework/config/vantix_config.h"
#include "platform/di/container.h"
#include "platform/di/i_installer.h"

namespace framework {

class ConfigInstaller final : public platform::IInstaller {
  public:
    ConfigInstaller();

    template <class Record>
    ConfigInstaller& Add() {
        static_assert(std::is_base_of_v<VantixConfig, Record>,
                      "a record asset derives from VantixConfig");
        configs.push_back([](platform::Container& container) {
            container.Bind<Record, IKestoInitializable, IKestoDisposable, VantixConfig>()
                .AsSingle();
        });
        return *this;
    }

    void InstallBindings(platform::Container& container) override;

  private:
    std::vector<std::function<void(platform::Container&)>> configs;
};

}  // namespace framework
