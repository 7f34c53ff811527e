// Keeps one unlock tile per feature, synced from the run configuration at start-up, and
// answers whether a feature is open for the player's progress (the larger of the level
// number and the endless plays).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/services/base_service.h"
#include "game/foundation/services/i_feature_unlocks.h"
#include "game/gameplay/saga/saga_meta_data.h"
#include "game/gameplay/targets/saga_unlock_data.h"
#include "platform/core/object.h"

namespace game {

class DataService;
class EndlessLevelConfigs;

class SagaService final : public BaseService<SagaService>, public IFeatureUnlocks {
  public:
    // The features the service knows by default, each locked until the configuration
    // (or an authored value) says otherwise.
    static std::vector<SagaMetaData> DefaultMetaDatas();

    void Initialize() override;

    // The entry with tileID == id gets -1 when its first-time popup was shown already,
    // else overridenIndex; an unknown id changes nothing.
    void SyncMetaData(std::string_view id, int overridenIndex, bool isAlreadyShown);
    bool IsFeatureUnlocked(std::string_view featureId, int indexOffset = 0) override;
    SagaUnlockData GetUnlockData();

    const std::vector<SagaMetaData>& SagaMetaDatas() const { return sagaMetaDatas; }
    void SetSagaMetaDatas(std::vector<SagaMetaData> value) { sagaMetaDatas = std::move(value); }
    // The first entry whose unlock level is levelNumber; null when none.
    const SagaMetaData* FindByTileIndex(int levelNumber) const;
    DataService* Data();

  private:
    int Progress();

    std::shared_ptr<EndlessLevelConfigs> _endlessLevelConfigs;
    std::vector<SagaMetaData> sagaMetaDatas = DefaultMetaDatas();
    platform::Ref<DataService> _dataService;
};

}  // namespace game
