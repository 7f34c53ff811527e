// The data source of the achievement list: one card per achievement in the service's
// display order, reloaded when a claim's animation ends.
#pragma once

#include <memory>
#include <vector>

#include "game/meta/achievements/achievement_base.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/template.h"
#include "platform/ui/i_recycling_list_data_source.h"
#include "platform/ui/recycling_list.h"

namespace game {

class AchievementService;

class AchievementScrollerContainer final : public platform::Component,
                                           public platform::IRecyclingListDataSource {
  public:
    // --- set by the template ---
    platform::Ref<platform::RecyclingList> scroller;
    platform::Template achievementCard;
    float cardHeight = 220;

    // Becomes the list's source, reloads it and scrolls to the top a frame later.
    void Initialize();
    void ReloadData();
    // Runs the claim's end on the next frame, outside the card's own animation.
    void QueueFlowCompleted(std::shared_ptr<AchievementBase> achievement);

    int GetNumberOfCells(platform::RecyclingList& list) override;
    float GetCellViewSize(platform::RecyclingList& list, int dataIndex) override;
    platform::RecyclingCell* GetCellView(platform::RecyclingList& list, int dataIndex,
                                         int cellIndex) override;

  protected:
    void Update() override;

  private:
    platform::Ref<AchievementService> Service();

    platform::Ref<AchievementService> _achievementService;
    std::vector<std::shared_ptr<AchievementBase>> flowsToComplete;
};

}  // namespace game
