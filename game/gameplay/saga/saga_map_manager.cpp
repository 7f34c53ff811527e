/*
 * Supplies the level road's list with cells and scrolls it to the level being played. Awake looks
 * up the services, and Start loads the level settings before it gives the list its data source,
 * because binding a cell reads them. The list then calls back for the count, the size and the
 * cells, and each cell is dressed by its own Init. Start finishes with an immediate jump, or with
 * a delayed animated one after a level change, and later endless toggles move the road again.
 */
#include "game/gameplay/saga/saga_map_manager.h"

#include "game/foundation/player/data_service.h"
#include "game/foundation/services/kesto.h"
#include "game/gameplay/levels/level_service.h"
#include "game/gameplay/mode_switch/endless_toggle_signal.h"
#include "game/gameplay/saga/saga_level_road.h"
#include "game/gameplay/saga/saga_service.h"
#include "platform/async/routines.h"
#include "platform/async/tasks.h"
#include "platform/di/container.h"

namespace game {

// Has to run before Start, which subscribes to the toggle only if a bus is already here.
void SagaMapManager::Inject(platform::Container& container) {
    signalBus = container.TryResolve<platform::SignalBus>();
}

void SagaMapManager::Awake() {
    _levelService = Kesto::GetService<LevelService>();
    _dataService = Kesto::GetService<DataService>();
    _sagaService = Kesto::GetService<SagaService>();
}

int SagaMapManager::CurrentLevelNumber() const {
    const LevelService* levels = _levelService.Get();
    // Without a level service the road behaves as if the first level were current.
    return levels ? levels->CurrentLevelNumber() : 0;
}

void SagaMapManager::Start() {
    DataService* data = _dataService.Get();
    _levelSettingsList = data ? data->LevelListSettings() : std::vector<LevelSettings>{};
    platform::RecyclingList* list = scroller.Get();
    if (!list)
        return;
    list->SetDataSource(this);
    list->ReloadData(0);
    // Endless mode looks on to the level after the current one; level mode comes back.
    if (signalBus && signalBus->IsDeclared<EndlessToggleSignal>())
        signalBus->Subscribe<EndlessToggleSignal>(this, [this](const EndlessToggleSignal& s) {
            if (s.IsEndless)
                Jump(false);
            else
                JumpWithGap(false, 1);
        });
    if (data && data->IsLevelChanged)
        platform::Routines::Start(this, DelayedJump(platform::Ref<SagaMapManager>(this)));
    else
        JumpWithGap(true, 1);
}

// Shows the level just left, waits 0.4 s, then scrolls to the current one. It is static and holds
// a Ref because the manager may be destroyed during either wait, so the Ref is tested after each.
platform::Routine SagaMapManager::DelayedJump(platform::Ref<SagaMapManager> self) {
    // Gap 0 is the level before the current one: with level 5 current the road opens on level 4.
    self->JumpWithGap(true, 0);
    platform::WaitAwaiter pause = platform::Tasks::Delay(kJumpDelay);
    co_await pause;
    if (!self)
        co_return;
    self->JumpWithGap(false, 1);
    // Waits out the scroll and 0.25 s more before the level change counts as shown.
    platform::WaitAwaiter scroll =
        platform::Tasks::DelayUnscaled(self->jumpData.speed + kJumpSettle);
    co_await scroll;
    // Left set when the screen went before the end: the next home screen animates again.
    if (self)
        if (DataService* data = self->_dataService.Get())
            data->IsLevelChanged = false;
}

void SagaMapManager::Jump(bool isImmediately) {
    if (platform::RecyclingList* list = scroller.Get())
        jumpData.Jump(*list, _sagaRoadCount - CurrentLevelNumber() - 2, isImmediately,
                      CurrentLevelNumber());
}

void SagaMapManager::JumpWithGap(bool isImmediately, int gap) {
    if (platform::RecyclingList* list = scroller.Get())
        jumpData.Jump(*list, DataIndexForGap(CurrentLevelNumber(), gap), isImmediately,
                      CurrentLevelNumber());
}

void SagaMapManager::JumpForButton(bool /*isImmediately*/) {
    if (platform::RecyclingList* list = scroller.Get())
        jumpData.JumpButton(*list, DataIndexForGap(CurrentLevelNumber(), 1), false,
                            CurrentLevelNumber());
}

int SagaMapManager::GetNumberOfCells(platform::RecyclingList& /*list*/) {
    return _sagaRoadCount;
}

float SagaMapManager::GetCellViewSize(platform::RecyclingList& /*list*/, int /*dataIndex*/) {
    return cellSize;
}

platform::RecyclingCell* SagaMapManager::GetCellView(platform::RecyclingList& list, int dataIndex,
                                                     int /*cellIndex*/) {
    auto* cell = dynamic_cast<SagaLevelRoad*>(list.GetCellView(sagaLevelRoad));
    if (!cell)
        return nullptr;
    const int level = LevelOfDataIndex(dataIndex);
    bool isHard = false;
    bool hasKey = false;
    // No levels configured: no hard tag and no key tooltip rather than a division by zero.
    if (!_levelSettingsList.empty()) {
        const LevelSettings& settings =
            _levelSettingsList[static_cast<std::size_t>(level) % _levelSettingsList.size()];
        isHard = settings.isHard;
        hasKey = settings.hasKey;
    }
    const int current = CurrentLevelNumber();
    lastLoadedCellCondition = current < level ? RoadCondition::Locked : RoadCondition::Completed;
    const SagaMetaData* entry = nullptr;
    if (SagaService* saga = _sagaService.Get())
        entry = saga->FindByTileIndex(level);
    cell->SetScroller(&list);
    // Init counts cells from 1, hence the added 1. Data index 9991 becomes 9992, and 9999 - 9992
    // gives the same level 7 as LevelOfDataIndex.
    cell->Init(this, dataIndex + 1, current, _sagaRoadCount, isHard, hasKey, entry);
    return cell;
}

}  // namespace game
