// Base of every game service T: a scene component that registers itself in Kesto under
// T when it comes alive (or when a lookup reaches it first) and leaves at destruction.
//
//   class ScoreService final : public BaseService<ScoreService> {
//   public:
//       int ExecutionOrder() const override { return -99; }
//       void Initialize() override { ... }   // Config<ScoreConfigs>() reads a record
//   };
#pragma once

#include <type_traits>

#include "framework/contracts/i_kesto_framework_gateway.h"
#include "game/foundation/services/base_service_common.h"
#include "game/foundation/services/kesto.h"

namespace game {

template <class T>
class BaseService : public BaseServiceCommon {
  public:
    // Starts the service once: registration first, so a lookup made inside Initialize
    // that leads back here finds this service instead of starting it twice.
    void Init() {
        static_assert(std::is_base_of_v<BaseService<T>, T>, "T derives from BaseService<T>");
        if (isInitialized)
            return;
        isInitialized = true;
        Kesto::AddService<T>(static_cast<T*>(this));
        Initialize();
    }

  protected:
    void Awake() final { Init(); }
    void OnDestroy() final {
        if (!isInitialized)
            return;
        Kesto::RemoveService<T>(static_cast<T*>(this));
        DeInitialize();
    }
};

}  // namespace game
