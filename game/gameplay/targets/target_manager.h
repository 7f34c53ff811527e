// Plays the batches of a run: the level's configured batches in order, then generated
// ones; places keys and letters, spawns the finish once the run controller asks for it,
// turns every clear and crack into a scoring hit and counts cleared targets.
#pragma once

#include <memory>
#include <vector>

#include "game/foundation/player/level_settings.h"
#include "game/gameplay/letters/letter_manager.h"
#include "game/gameplay/levels/endless_level_configs.h"
#include "game/gameplay/targets/saga_unlock_data.h"
#include "game/gameplay/targets/target_area_list.h"
#include "platform/core/component.h"
#include "platform/core/connection.h"
#include "platform/core/math.h"
#include "platform/di/i_injectable.h"

namespace game {

class DataService;
class EndlessLevelHandler;
class TargetBase;
class TargetBreakable;
class TargetPoolService;
class ThemeHandler;

class TargetManager final : public platform::Component, public platform::IInjectable {
  public:
    static constexpr float kLetterShowTimeInterval = 8;
    static constexpr int kMaxKeys = 3;

    void Inject(platform::Container& container) override;
    void SetConfigs(std::shared_ptr<EndlessLevelConfigs> configs) {
        endlessLevelConfigs = std::move(configs);
    }

    void RegisterLevelHandler(EndlessLevelHandler* handler, bool isEndless);
    void AssignLevelSettings(const LevelSettings& settings);
    void TriggerFinish() { isFinishTriggered = true; }
    void SetFeverStatus(bool isFever);

    void OnTargetClear(TargetBase* target);
    void OnTargetCrack(TargetBreakable* target);
    void OnFinishTargetClear(TargetBase* target);

    // For tools: a first batch, one scoring hit, a completion as if the finish cleared,
    // and a random standard target.
    void StartLevel();
    void IncreaseScore();
    void LevelComplete();
    TargetData GetRandomData() const;

    // The run's draws, in the order the generator makes them.
    BatchData GenerateRandomBatch();

    const std::vector<TargetBase*>& ActiveTargets() const { return activeTargets; }
    int BatchesUntilNextKey() const { return batchesUntilNextKey; }
    int KeysSpawnedThisLevel() const { return keysSpawnedThisLevel; }
    bool HasActiveKey() const { return hasActiveKey; }
    bool IsFinishTriggered() const { return isFinishTriggered; }
    int ActiveBatchIndex() const { return activeBatchIndex; }
    float LetterSpawnChance() const { return letterSpawnChance; }
    void SetSagaData(const SagaUnlockData& data) { sagaData = data; }
    void SetLetterUnlocked(bool unlocked) { isLetterUnlocked = unlocked; }
    void SetTargetAreaList(TargetAreaList list) { targetAreaList = std::move(list); }
    platform::Color TargetColor() const { return endlessColor; }
    platform::Color FeverColor() const { return feverColor; }

  protected:
    void Awake() override;

  private:
    // What the manager hears from one target while it plays.
    struct TargetLinks {
        platform::Ref<TargetBase> target;
        platform::Connection clear;
        platform::Connection crack;
    };

    // The target's links, new: whatever the manager heard of it before ends here.
    TargetLinks& Link(TargetBase* target);
    // Ends what the manager hears of the target.
    void Unlink(TargetBase* target);
    void FetchColors();
    void KeyCheck();
    void FetchBatch();
    void SpawnBatch(const BatchData& batch);
    void SpawnStandard(const TargetData& data);
    void SpawnBreakable(const TargetData& data);
    void SpawnFinish();
    void Decide(TargetBase* target);
    void OnBatchComplete();
    void Remove(TargetBase* target);
    TargetData RandomMoving(TargetData data, float chance, bool gate);
    DataService* Data();
    int LevelNumber() const;

    std::shared_ptr<EndlessLevelConfigs> endlessLevelConfigs;
    std::shared_ptr<ThemeHandler> themeHandler;
    EndlessLevelHandler* endlessLevelHandler = nullptr;
    platform::Ref<platform::Object> handlerLife_;
    std::vector<TargetBase*> activeTargets;
    std::vector<TargetLinks> targetLinks_;
    TargetAreaList targetAreaList;
    platform::Ref<LetterManager> letterManager;
    LevelSettings levelSettings;
    int activeBatchIndex = 0;
    int batchCount = 0;
    bool hasBatches = false;
    bool isFinishTriggered = false;
    std::vector<BatchData> batches;
    platform::Ref<TargetPoolService> poolService;
    int batchesUntilNextKey = 999999;
    int keysSpawnedThisLevel = 0;
    bool hasActiveKey = false;
    platform::Color endlessColor;
    platform::Color feverColor;
    bool isFeverMode = false;
    float lastLetterCollectTime = 0;
    bool lastBatchHadLetter = false;
    float letterSpawnChance = 0.12f;
    SagaUnlockData sagaData;
    bool sagaDataSet_ = false;
    bool isEndlessClassic = false;
    bool isFirstBatch = false;
    bool isEndless = false;
    bool isLetterUnlocked = false;
    bool letterUnlockSet_ = false;
    bool willForceLetter = false;
};

}  // namespace game
