// What every game service shares whatever its type: the injected records and facade,
// the save-key prefix, the settings cache and the start flag. BaseService<T> adds the
// registration under T.
#pragma once

#include <memory>
#include <string>

#include "game/foundation/config/kesto_settings.h"
#include "game/foundation/services/i_service.h"
#include "game/foundation/services/service_dependencies.h"
#include "platform/core/component.h"
#include "platform/di/i_injectable.h"

namespace game {

class BaseServiceCommon : public platform::Component,
                          public IService,
                          public platform::IInjectable {
  public:
    // The prefix of the service's preference keys; a service that keeps preferences
    // overrides it with "Kesto." and its class name.
    virtual std::string SaveKeyPrefix() const { return "Kesto."; }
    void Initialize() override {}
    void DeInitialize() override {}

    // Kesto::Settings(), cached in the instance on first read.
    const std::shared_ptr<KestoSettings>& Settings();
    bool IsInitialized() const { return isInitialized; }

    // The scene's context injects before the service comes alive, since Initialize reads
    // the records; a record or facade that is not bound stays empty.
    void Inject(platform::Container& container) override;
    // The same from a ready set, for services built outside a context.
    void InjectDependencies(const ServiceDependencies& dependencies);

    // The injected record of type T (or the first one implementing the interface T);
    // empty when none was bound.
    template <class T>
    std::shared_ptr<T> Config() const {
        return dependencies.Record<T>();
    }

  protected:
    ServiceDependencies dependencies;
    std::shared_ptr<framework::IKestoFrameworkGateway> gateway;
    std::shared_ptr<KestoSettings> settings;
    bool isInitialized = false;
};

}  // namespace game
