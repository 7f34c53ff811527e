// The home screen's level road: feeds the recycling list with one cell a level (the top of
// the list holds the highest levels, the bottom cell is level 1) and scrolls to the level
// being played, first from the level just left when the level changed.
#pragma once

#include <vector>

#include "game/foundation/player/level_settings.h"
#include "game/gameplay/saga/road_condition.h"
#include "game/gameplay/saga/scroll_jump_data.h"
#include "platform/async/routine.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/template.h"
#include "platform/di/i_injectable.h"
#include "platform/di/signal_bus.h"
#include "platform/reactive/reactive_property.h"
#include "platform/ui/i_recycling_list_data_source.h"
#include "platform/ui/recycling_list.h"

namespace game {

class DataService;
class LevelService;
class SagaService;

class SagaMapManager final : public platform::Component,
                             public platform::IRecyclingListDataSource,
                             public platform::IInjectable {
  public:
    static constexpr int kSagaRoadCount = 9999;
    static constexpr float kJumpDelay = 0.4f;
    // An animated jump is over this long after its scroll.
    static constexpr float kJumpSettle = 0.25f;

    // --- set by the template ---
    platform::Ref<platform::RecyclingList> scroller;
    platform::Template sagaLevelRoad;
    ScrollJumpData jumpData;
    float cellSize = 200;

    // The level number a data index shows, and the data index a jump with the gap lands on.
    static int LevelOfDataIndex(int dataIndex) { return kSagaRoadCount - 1 - dataIndex; }
    static int DataIndexForGap(int currentLevelNumber, int gap) {
        return kSagaRoadCount - gap - currentLevelNumber;
    }

    // The cell of the level after the current one (the home screen's endless switch).
    void Jump(bool isImmediately);
    // The cell of level number (current + gap - 1).
    void JumpWithGap(bool isImmediately, int gap);
    // Animated to the current level whatever isImmediately says.
    void JumpForButton(bool isImmediately);
    float GetJumpSpeed() const { return jumpData.speed; }

    // The scene's signal bus: the home screen's mode switch moves the road.
    void Inject(platform::Container& container) override;

    // The current level's cell is on screen.
    const platform::ReactiveProperty<bool>& CurrentLevelVisible() const {
        return currentLevelVisible;
    }
    void SetCurrentLevelVisible(bool visible) { currentLevelVisible.SetValue(visible); }
    RoadCondition LastLoadedCellCondition() const { return lastLoadedCellCondition; }
    int CurrentLevelNumber() const;

    // --- IRecyclingListDataSource ---
    int GetNumberOfCells(platform::RecyclingList& list) override;
    float GetCellViewSize(platform::RecyclingList& list, int dataIndex) override;
    platform::RecyclingCell* GetCellView(platform::RecyclingList& list, int dataIndex,
                                         int cellIndex) override;

  protected:
    void Awake() override;
    void Start() override;

  private:
    static platform::Routine DelayedJump(platform::Ref<SagaMapManager> self);

    std::shared_ptr<platform::SignalBus> signalBus;
    int _sagaRoadCount = kSagaRoadCount;
    std::vector<LevelSettings> _levelSettingsList;
    platform::Ref<LevelService> _levelService;
    platform::Ref<DataService> _dataService;
    platform::Ref<SagaService> _sagaService;
    platform::ReactiveProperty<bool> currentLevelVisible{false};
    RoadCondition lastLoadedCellCondition = RoadCondition::Default;
};

}  // namespace game
