/*
 * Feeds the ring with targets, batch by batch. AssignLevelSettings loads the level and fetches the
 * first batch; targets come from the pool, are linked to handlers here and join activeTargets. A
 * clear removes its target, reports the hit to the level handler and, when the list is empty,
 * fetches the next batch: a configured one while they last, then generated ones, or the finish
 * once it is triggered. RegisterLevelHandler should come before AssignLevelSettings, since
 * colours, letter chances and level number depend on it.
 */
#include "game/gameplay/targets/target_manager.h"

#include <cmath>

#include "game/foundation/player/data_service.h"
#include "game/foundation/services/kesto.h"
#include "game/gameplay/run/endless_level_handler.h"
#include "game/gameplay/run/i_run_wallet.h"
#include "game/gameplay/run/run_palette.h"
#include "game/gameplay/saga/saga_service.h"
#include "game/gameplay/targets/breakable_type.h"
#include "game/gameplay/targets/target_base.h"
#include "game/gameplay/targets/target_breakable.h"
#include "game/gameplay/targets/target_pool_service.h"
#include "game/gameplay/themes/theme_handler.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/di/container.h"
#include "sdk/haptics/haptics.h"

namespace game {

void TargetManager::Inject(platform::Container& container) {
    // Either can be missing from the container, so each use tests for null.
    endlessLevelConfigs = container.TryResolve<EndlessLevelConfigs>();
    themeHandler = container.TryResolve<ThemeHandler>();
}

void TargetManager::Awake() {
    // A list that is already filled is kept. ForLength needs at least one entry, which the atlas
    // supplies.
    if (targetAreaList.dataList.empty())
        targetAreaList = TargetAreaList::FromAtlas();
}

DataService* TargetManager::Data() {
    return Kesto::GetService<DataService>().Get();
}

int TargetManager::LevelNumber() const {
    // handlerLife_ tells whether the object behind the plain pointer still exists. Without a
    // handler the level counts as 0, which keeps kinds with an activation level above 0 closed.
    return handlerLife_ && endlessLevelHandler ? endlessLevelHandler->CurrentLevelNumber() : 0;
}

void TargetManager::RegisterLevelHandler(EndlessLevelHandler* handler, bool endless) {
    endlessLevelHandler = handler;
    handlerLife_ = handler;
    isEndless = endless;
    letterSpawnChance =
        endlessLevelConfigs ? endlessLevelConfigs->Data().LetterSpawnChance() : letterSpawnChance;
    // Runs after the chance is set, because it may replace it with the forced value.
    FetchColors();
}

void TargetManager::FetchColors() {
    // The arcs take the active theme's colour and the level's fever colour; the run's
    // palette where no theme handler runs.
    feverColor = RunPalette::kFeverTarget;
    endlessColor = RunPalette::kTarget;
    if (themeHandler) {
        feverColor = ThemeHandler::ColorOf(themeHandler->Settings().FeverTheme(), ColorType::Target,
                                           feverColor);
        endlessColor =
            ThemeHandler::ColorOf(themeHandler->ActiveTheme(), ColorType::Target, endlessColor);
    }
    DataService* data = Data();
    isEndlessClassic = data && data->IsClassicEndlessEnabled();
    if (!endlessLevelConfigs)
        return;
    const EndlessLevelConfigsData& configs = endlessLevelConfigs->Data();
    // With letterUnlockSet_ true, isLetterUnlocked keeps the value it has. Otherwise the saga
    // service decides, and the configured level where there is no such service.
    if (!letterUnlockSet_) {
        platform::Ref<SagaService> saga = Kesto::GetService<SagaService>();
        isLetterUnlocked =
            saga ? saga->IsFeatureUnlocked("letter", 0)
                 : SagaUnlockData::IsUnlocked(configs.LetterActivateLevel(), LevelNumber());
    }
    int forceAt = configs.LetterActivateLevel();
    int playCount = data ? data->GetEndlessDataPlayEndlessCount() : 0;
    willForceLetter = LevelNumber() == forceAt || playCount == forceAt;
    // While a letter is being forced, SpawnStandard adds 0.13 per standard target that shows none:
    // 0.3, 0.43, 0.56 and so on, until the seventh roll compares against 1.08.
    if (willForceLetter)
        letterSpawnChance = 0.3f;
    // The scene's word progress; without one, or without words, letters are off.
    letterManager = platform::FindObjectOfType<LetterManager>();
}

void TargetManager::AssignLevelSettings(const LevelSettings& settings) {
    poolService = Kesto::GetService<TargetPoolService>();
    levelSettings = settings;
    batches = settings.batches;
    hasBatches = !batches.empty();
    activeBatchIndex = 0;
    batchCount = static_cast<int>(batches.size());
    // Draws the key countdown before the first batch, so that batch's completion is the first to
    // count it down.
    KeyCheck();
    // With sagaDataSet_ true, the unlocks in place stay. Otherwise the service comes first and the
    // level configuration second; with neither, sagaData is left unchanged.
    if (!sagaDataSet_) {
        platform::Ref<SagaService> saga = Kesto::GetService<SagaService>();
        if (saga)
            sagaData = saga->GetUnlockData();
        else if (endlessLevelConfigs)
            sagaData = SagaUnlockData::ForLevel(endlessLevelConfigs->Data(), LevelNumber());
    }
    // Raised just for this fetch; in an endless run it holds a generated opening batch to one
    // target.
    isFirstBatch = true;
    FetchBatch();
    isFirstBatch = false;
}

void TargetManager::KeyCheck() {
    double keys = RunWallet::Current().Balance(IRunWallet::kKeys);
    // A new countdown needs a level with keys, a balance below the maximum and no more than one
    // key spawned so far, so after the second key none is drawn.
    if (levelSettings.hasKey && keys < kMaxKeys && keysSpawnedThisLevel <= 1)
        batchesUntilNextKey = platform::Random::Range(1, 4);
}

void TargetManager::SetFeverStatus(bool isFever) {
    if (isFever == isFeverMode)
        return;
    isFeverMode = isFever;
    // TargetBreakable does not override SetColor, so breakables keep their stage colours through
    // fever.
    for (TargetBase* target : activeTargets)
        target->SetColor(isFeverMode ? feverColor : endlessColor);
}

void TargetManager::FetchBatch() {
    // Once triggered, the finish takes precedence over batches still waiting.
    if (isFinishTriggered) {
        SpawnFinish();
        return;
    }
    // An empty configured batch would leave nothing to clear: the run moves past it.
    while (hasBatches && activeBatchIndex < batchCount &&
           batches[static_cast<std::size_t>(activeBatchIndex)].targets.empty()) {
        platform::Log::Warning("TargetManager: batch " + std::to_string(activeBatchIndex) +
                               " of the level has no targets; skipped");
        ++activeBatchIndex;
    }
    // Compared after spawning to notice a batch that added nothing.
    std::size_t before = activeTargets.size();
    if (hasBatches && activeBatchIndex < batchCount) {
        SpawnBatch(batches[static_cast<std::size_t>(activeBatchIndex)]);
        ++activeBatchIndex;
    } else {
        // From here on the level runs on generated batches.
        hasBatches = false;
        SpawnBatch(GenerateRandomBatch());
    }
    if (activeTargets.size() == before) {
        // Every target of the batch was refused (an unknown type or kind): a generated one
        // takes its place, so the run never waits on a batch that cannot complete.
        platform::Log::Warning(
            "TargetManager: the batch spawned no target; a generated one follows");
        SpawnBatch(GenerateRandomBatch());
    }
}

void TargetManager::SpawnBatch(const BatchData& batch) {
    for (const TargetData& data : batch.targets) {
        // A type other than these two spawns nothing.
        if (data.type == static_cast<int>(TargetType::Standard))
            SpawnStandard(data);
        else if (data.type == static_cast<int>(TargetType::Breakable))
            SpawnBreakable(data);
    }
}

void TargetManager::SpawnStandard(const TargetData& data) {
    if (!poolService)
        return;
    TargetBase* target = poolService->GetTarget(TargetType::Standard, 0);
    if (!target)
        return;
    // Must run before the Connect below, since it disconnects all listeners of the clear event. It
    // also stops old tweens and drops a key or letter from the last use.
    target->Cleanup();
    target->gameObject()->SetActive(true);
    target->SetColor(isFeverMode ? feverColor : endlessColor);
    target->AssignData(data, targetAreaList.ForLength(data.length));
    activeTargets.push_back(target);

    float now = platform::Time::time();
    // A letter needs a roll under the chance, enough time since the last one, the unlock and a
    // word list with words. The time counts from lastLetterCollectTime, which is set when a letter
    // appears and again when its batch is completed.
    if (platform::Random::value() < letterSpawnChance &&
        now > lastLetterCollectTime + kLetterShowTimeInterval && isLetterUnlocked &&
        letterManager && letterManager->HasWords()) {
        target->ShowLetter(letterManager->GetLetter());
        lastBatchHadLetter = true;
        lastLetterCollectTime = now;
        if (willForceLetter) {
            // The forced letter has been placed, so the configured chance returns.
            willForceLetter = false;
            letterSpawnChance = endlessLevelConfigs
                                    ? endlessLevelConfigs->Data().LetterSpawnChance()
                                    : letterSpawnChance;
        }
    } else if (!target->HasLetter()) {
        target->HideLetter();
    }
    if (willForceLetter)
        letterSpawnChance += 0.13f;
    // Link ends the connection of an earlier use first, so a recycled target does not report one
    // clear twice.
    Link(target).clear =
        target->OnTargetClear().Connect([this](TargetBase* t) { OnTargetClear(t); });
}

void TargetManager::SpawnBreakable(const TargetData& data) {
    if (!poolService)
        return;
    // For breakables, health names the kind as well as the number of cracks, and the pool is asked
    // by it.
    if (data.health < static_cast<int>(BreakableType::Ice) ||
        data.health > static_cast<int>(BreakableType::Iron)) {
        platform::Log::Warning("TargetManager: breakable kind " + std::to_string(data.health) +
                               " is not one of 1 to 4; skipped");
        return;
    }
    auto* target =
        dynamic_cast<TargetBreakable*>(poolService->GetTarget(TargetType::Breakable, data.health));
    if (!target)
        return;
    // Activated before AssignData, because TargetArea rebuilds its collider only on an active
    // object.
    target->gameObject()->SetActive(true);
    target->AssignData(data, targetAreaList.ForLength(data.length));
    activeTargets.push_back(target);
    // The reference points into the targetLinks_ vector, where another Link call may move the
    // entries, so both connections are made from this one.
    TargetLinks& links = Link(target);
    links.crack = target->OnTargetCrack().Connect([this](TargetBreakable* t) { OnTargetCrack(t); });
    links.clear = target->OnTargetClear().Connect([this](TargetBase* t) { OnTargetClear(t); });
}

void TargetManager::SpawnFinish() {
    if (!poolService)
        return;
    int angle = platform::Random::Range(0, 360);
    (void)platform::Random::Range(1, 6);  // a length is drawn and not used
    TargetBase* target = poolService->GetTarget(TargetType::Standard, 0);
    if (!target)
        return;
    target->gameObject()->SetActive(true);
    TargetData data;
    data.angle = static_cast<float>(angle);
    // Length 3 is the 60-degree arc in the atlas list, the same size as the finish sprite.
    data.length = 3;
    target->AssignData(data, targetAreaList.finishData);
    activeTargets.push_back(target);
    // The finish is a standard target; this handler is what makes its clear end the level.
    Link(target).clear =
        target->OnTargetClear().Connect([this](TargetBase* t) { OnFinishTargetClear(t); });
}

TargetData TargetManager::RandomMoving(TargetData data, float chance, bool gate) {
    // chance is the share that stays still: 0.8 leaves about one in five moving. The roll comes
    // before the gate, so a closed gate still uses up one random number.
    if (platform::Random::value() > chance && gate) {
        float speed = platform::Random::Range(50.0f, 80.0f);
        // The sign gives the direction of turning, each way about half the time.
        data.speed = platform::Random::value() > 0.5f ? speed : -speed;
    }
    return data;
}

BatchData TargetManager::GenerateRandomBatch() {
    BatchData batch;
    float a = platform::Random::Range(0.0f, 360.0f);
    TargetData first;
    first.angle = a;
    first = RandomMoving(first, 0.8f, sagaData.movingTarget);
    first.length = platform::Random::Range(1, 6);
    batch.targets.push_back(first);
    // A single target is the whole batch while multiple targets are locked, in classic mode, and
    // for the opening batch of an endless run.
    if (!sagaData.multipleTarget || isEndlessClassic || (isFirstBatch && isEndless))
        return batch;
    if (platform::Random::value() > 0.8f) {
        TargetData second;
        // Each new arc is offset from the one before, and a may pass 360. A first arc at 100 puts
        // the second between 260 and 300, roughly opposite.
        a += platform::Random::Range(160.0f, 200.0f);
        second.angle = a;
        second = RandomMoving(second, 0.7f, true);
        second.length = platform::Random::Range(1, 4);
        batch.targets.push_back(second);
    }
    struct Kind {
        int health;
        bool unlocked;
    };
    for (Kind kind : {Kind{1, sagaData.breakableIce}, Kind{2, sagaData.breakableWood},
                      Kind{3, sagaData.breakableRock}}) {
        // Each kind rolls separately with about a one in five chance, so one batch can hold
        // several. A locked kind still draws its number.
        if (platform::Random::value() > 0.8f && kind.unlocked) {
            TargetData breakable;
            breakable.type = static_cast<int>(TargetType::Breakable);
            breakable.health = kind.health;
            a += platform::Random::Range(120.0f, 240.0f);
            breakable.angle = a;
            breakable = RandomMoving(breakable, 0.7f, true);
            breakable.length = platform::Random::Range(1, 4);
            batch.targets.push_back(breakable);
        }
    }
    if (platform::Random::value() > 0.85f && sagaData.breakableIron) {
        TargetData iron;
        iron.type = static_cast<int>(TargetType::Breakable);
        iron.health = 4;
        // Iron is the last kind placed, so a is not moved on.
        iron.angle = a + platform::Random::Range(120.0f, 240.0f);
        iron = RandomMoving(iron, 0.7f, true);
        iron.length = platform::Random::Range(1, 4);
        batch.targets.push_back(iron);
    }
    return batch;
}

void TargetManager::Remove(TargetBase* target) {
    std::erase(activeTargets, target);
}

TargetManager::TargetLinks& TargetManager::Link(TargetBase* target) {
    // Links of targets destroyed since go too.
    std::erase_if(targetLinks_, [](const TargetLinks& l) { return !l.target; });
    // Pooled targets come round again, so an existing entry is emptied and reused and each target
    // keeps one entry.
    for (TargetLinks& links : targetLinks_) {
        if (links.target.Get() == target) {
            links.clear.Disconnect();
            links.crack.Disconnect();
            return links;
        }
    }
    targetLinks_.push_back(TargetLinks{platform::Ref<TargetBase>(target), {}, {}});
    return targetLinks_.back();
}

void TargetManager::Unlink(TargetBase* target) {
    // Erasing ends the connections, also the one whose raise is running: its handler
    // stays alive until the raise ends.
    std::erase_if(targetLinks_,
                  [target](const TargetLinks& l) { return l.target.Get() == target; });
}

void TargetManager::OnTargetClear(TargetBase* target) {
    // Counts the break first, while the target's type, starting health and speed are at hand.
    Decide(target);
    Unlink(target);
    // Must precede the empty test below, or the last target would keep its batch from completing.
    Remove(target);
    if (handlerLife_ && endlessLevelHandler)
        endlessLevelHandler->PlayerHitArea();
    if (activeTargets.empty())
        OnBatchComplete();
}

void TargetManager::OnTargetCrack(TargetBreakable*) {
    // Cracks count as hits too: a breakable with health 2 reports two cracks and one clear, three
    // hits in all.
    if (handlerLife_ && endlessLevelHandler)
        endlessLevelHandler->PlayerHitArea();
}

void TargetManager::OnFinishTargetClear(TargetBase* target) {
    sdk::Haptics::PlayPreset(sdk::HapticPreset::HeavyImpact);
    Unlink(target);
    Remove(target);
    // No further batch is fetched after the finish; clearing it hands control to the level
    // handler.
    if (activeTargets.empty() && handlerLife_ && endlessLevelHandler)
        endlessLevelHandler->PlayerHitFinish();
}

void TargetManager::Decide(TargetBase* target) {
    DataService* data = Data();
    if (!data)
        return;
    if (target->Type() == TargetType::Standard) {
        data->SetTileDataDefaultBreakCount();
    } else {
        // Health is already -1 when a breakable shatters, so the kind is read from the starting
        // health.
        switch (target->StaticHealth()) {
            case 1:
                data->SetTileDataIceBreakCount();
                break;
            case 2:
                data->SetTileDataWoodBreakCount();
                break;
            case 3:
                data->SetTileDataMetalBreakCount();
                break;
            case 4:
                data->SetTileDataIronBreakCount();
                break;
            default:
                break;
        }
    }
    // Counted on top of the break above. Speeds can be negative, so the size is compared, with a
    // small margin for zero.
    if (std::fabs(target->Speed()) > 1e-5f)
        data->SetTileDataMoveableBreakCount();
}

void TargetManager::OnBatchComplete() {
    if (activeBatchIndex >= batchCount)
        hasBatches = false;
    bool hadKey = hasActiveKey;
    // Both flags are read before FetchBatch, because spawning the new batch may set the letter
    // flag again.
    bool hadLetter = lastBatchHadLetter;
    FetchBatch();
    // Counted after the fetch, so a draw of 2 puts the key in the batch fetched at the second
    // completion. The key appears just when the count is exactly 0.
    --batchesUntilNextKey;
    if (hadKey) {
        // The batch with the key is done, so the next countdown may be drawn.
        hasActiveKey = false;
        KeyCheck();
    } else if (batchesUntilNextKey == 0 &&
               RunWallet::Current().Balance(IRunWallet::kKeys) < kMaxKeys &&
               !activeTargets.empty()) {
        // The key goes to the last target of the new batch, with a null collector if the level
        // handler is gone.
        activeTargets.back()->ShowKey(handlerLife_ ? endlessLevelHandler : nullptr);
        hasActiveKey = true;
        ++keysSpawnedThisLevel;
    }
    if (hadLetter) {
        lastBatchHadLetter = false;
        // Restarts the letter interval from the moment the batch was completed, not from when its
        // letter appeared.
        lastLetterCollectTime = platform::Time::time();
    }
}

void TargetManager::StartLevel() {
    // Fetches with the same opening-batch flag as AssignLevelSettings, but leaves batches and
    // activeBatchIndex as they stand.
    isFirstBatch = true;
    FetchBatch();
    isFirstBatch = false;
}

void TargetManager::IncreaseScore() {
    if (handlerLife_ && endlessLevelHandler)
        endlessLevelHandler->PlayerHitArea();
}

void TargetManager::LevelComplete() {
    if (handlerLife_ && endlessLevelHandler)
        endlessLevelHandler->PlayerHitFinish();
}

TargetData TargetManager::GetRandomData() const {
    TargetData data;
    // Angle and length are drawn here; the other fields keep their defaults.
    data.angle = static_cast<float>(platform::Random::Range(0, 360));
    data.length = platform::Random::Range(1, 6);
    return data;
}

}  // namespace game
