/*
 * Turns the configured unlock levels into a table of feature tiles and compares that table with
 * the player's progress. Initialize copies the levels in through SyncMetaData, so a later change
 * to the configuration has no effect until the entries are synced again. Progress is read afresh
 * on each query, so a level gained counts at once. Lookups go by id for unlock questions and by
 * level number for the road's tiles.
 */
#include "game/gameplay/saga/saga_service.h"

#include <algorithm>

#include "game/foundation/player/data_service.h"
#include "game/foundation/services/kesto.h"
#include "game/gameplay/levels/endless_level_configs.h"
#include "game/gameplay/levels/level_service.h"

namespace game {

std::vector<SagaMetaData> SagaService::DefaultMetaDatas() {
    // The two arrays are parallel: entry i of one belongs to entry i of the other. The loop runs
    // to the length of kIds, so a new id needs a sprite at the same position or the read goes past
    // the end.
    static const char* const kIds[] = {"chest",
                                       "slot",
                                       "spin",
                                       "skins",
                                       "daily",
                                       "tasks",
                                       "piggy",
                                       "letter",
                                       "shield",
                                       "gameplay_shield",
                                       "meta_button_shield",
                                       "play_button_shield",
                                       "endless",
                                       "target_moving",
                                       "target_multiple",
                                       "breakable_ice",
                                       "breakable_wood",
                                       "breakable_rock",
                                       "breakable_iron"};
    static const char* const kSprites[] = {
        "chest",  "wheel",  "wheel", "star", "gift", "star", "gem", "key", "shield", "shield",
        "shield", "shield", "star",  "",     "",     "",     "",    "",    ""};
    std::vector<SagaMetaData> out;
    for (std::size_t i = 0; i < std::size(kIds); ++i)
        out.push_back({kIds[i], 0, kSprites[i]});
    return out;
}

void SagaService::Initialize() {
    BaseServiceCommon::Initialize();
    _endlessLevelConfigs = Config<EndlessLevelConfigs>();
    const EndlessLevelConfigsData defaults;
    // Without a configuration the default values apply. The reference may point at the local, so
    // it must not outlive this call; the levels are copied out as ints.
    const EndlessLevelConfigsData& c =
        _endlessLevelConfigs ? _endlessLevelConfigs->Data() : defaults;
    DataService* data = Data();
    // Without a data service a popup counts as not shown, and the configured level applies.
    auto shown = [data](bool (DataService::*flag)() const) { return data && (data->*flag)(); };
    SyncMetaData("chest", c.ChestActivateLevel(), shown(&DataService::IsShownChestPopup));
    SyncMetaData("slot", c.FreeSpinActivateLevel(), false);
    SyncMetaData("spin", c.WheelActivateLevel(), shown(&DataService::IsShownWheelPopup));
    SyncMetaData("skins", c.SkinsActivateLevel(), shown(&DataService::IsShownSkinClaimPopup));
    SyncMetaData("daily", c.DailyRewardActivateLevel(), false);
    SyncMetaData("tasks", c.TasksActivateLevel(), false);
    SyncMetaData("piggy", c.PiggyBankActivateLevel(), shown(&DataService::IsShownPiggyBankPopup));
    SyncMetaData("letter", c.LetterActivateLevel(), false);
    SyncMetaData("shield", c.ShieldActivateLevel(), false);
    SyncMetaData("gameplay_shield", c.GameplayShieldActivateLevel(), false);
    SyncMetaData("meta_button_shield", c.MetaButtonShieldActivateLevel(), false);
    SyncMetaData("play_button_shield", c.PlayButtonShieldActivateLevel(), false);
    SyncMetaData("endless", c.EndlessActivateLevel(), false);
    SyncMetaData("target_moving", c.MovingTargetActivateLevel(), false);
    SyncMetaData("target_multiple", c.MultipleTargetActivateLevel(), false);
    SyncMetaData("breakable_ice", c.IceTargetActivateLevel(), false);
    SyncMetaData("breakable_wood", c.WoodTargetActivateLevel(), false);
    SyncMetaData("breakable_rock", c.RockTargetActivateLevel(), false);
    SyncMetaData("breakable_iron", c.IronTargetActivateLevel(), false);
}

void SagaService::SyncMetaData(std::string_view id, int overridenIndex, bool isAlreadyShown) {
    for (SagaMetaData& entry : sagaMetaDatas) {
        if (entry.tileID != id)
            continue;
        // -1 keeps a feature the player has met open even if the configuration later moves it to
        // level 30, and passes with an offset of -1 too.
        entry.tileIndex = isAlreadyShown ? -1 : overridenIndex;
        return;
    }
}

DataService* SagaService::Data() {
    // Looked up on first use and again while the reference is empty; the result can be null, so
    // callers check it.
    if (!_dataService)
        _dataService = Kesto::GetService<DataService>();
    return _dataService.Get();
}

int SagaService::Progress() {
    platform::Ref<LevelService> levels = Kesto::GetService<LevelService>();
    // A missing service counts as 0. Level 3 with 7 endless plays gives a progress of 7.
    const int level = levels ? levels->CurrentLevelNumber() : 0;
    DataService* data = Data();
    const int endlessPlays = data ? data->GetEndlessDataPlayEndlessCount() : 0;
    return std::max(level, endlessPlays);
}

bool SagaService::IsFeatureUnlocked(std::string_view featureId, int indexOffset) {
    auto it = std::find_if(sagaMetaDatas.begin(), sagaMetaDatas.end(),
                           [featureId](const SagaMetaData& e) { return e.tileID == featureId; });
    if (it == sagaMetaDatas.end())
        return false;
    // A negative offset delays the unlock. With index 5 and offset -1, progress 5 gives 4 >= 5,
    // still locked, and progress 6 opens it. At progress 0 that offset needs an index of -1.
    return Progress() + indexOffset >= it->tileIndex;
}

SagaUnlockData SagaService::GetUnlockData() {
    SagaUnlockData d;
    d.movingTarget = IsFeatureUnlocked("target_moving", -1);
    // The one kind with offset 0: it opens on its unlock level, the others one level later.
    d.multipleTarget = IsFeatureUnlocked("target_multiple", 0);
    d.breakableIce = IsFeatureUnlocked("breakable_ice", -1);
    d.breakableWood = IsFeatureUnlocked("breakable_wood", -1);
    d.breakableRock = IsFeatureUnlocked("breakable_rock", -1);
    d.breakableIron = IsFeatureUnlocked("breakable_iron", -1);
    return d;
}

const SagaMetaData* SagaService::FindByTileIndex(int levelNumber) const {
    // Where features share a level, the earlier entry in the table wins. The pointer goes into the
    // vector, so replacing the table through SetSagaMetaDatas invalidates it.
    for (const SagaMetaData& entry : sagaMetaDatas)
        if (entry.tileIndex == levelNumber)
            return &entry;
    return nullptr;
}

}  // namespace game
