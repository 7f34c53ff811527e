// One level's cell on the level road: its node with the level number, the road segment
// below it that fills once the level is done, the glow and the player's icon on the level
// being played, the hard-level tag and the tooltip of a feature or key waiting there.
#pragma once

#include <string>

#include "game/gameplay/saga/road_condition.h"
#include "game/gameplay/saga/saga_meta_data.h"
#include "platform/core/object.h"
#include "platform/render/color32.h"
#include "platform/tween/sequence.h"
#include "platform/ui/image.h"
#include "platform/ui/recycling_cell.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/text.h"

namespace game {

class SagaMapManager;

class SagaLevelRoad final : public platform::RecyclingCell {
  public:
    static constexpr float kCurrentScale = 1.3f;
    static constexpr float kFillDelay = 0.3f;
    static constexpr float kFillSeconds = 0.5f;
    static constexpr float kGlowSeconds = 4;
    static constexpr float kGlowGrowth = 0.15f;

    // --- set by the template ---
    platform::Ref<platform::GameObject> fakeLongImage;
    platform::Ref<platform::GameObject> fakePlayerIcon;
    std::string key = "key";
    platform::Ref<platform::Image> fillImage;
    platform::Ref<platform::Text> levelIndex;
    platform::Ref<platform::GameObject> toolTipLeftImage;
    platform::Ref<platform::Text> toolTipLeftText;
    platform::Ref<platform::GameObject> toolTipRightObject;
    platform::Ref<platform::Image> toolTipRightImage;
    platform::Ref<platform::Image> levelButton;
    platform::Ref<platform::GameObject> shine;
    // The node's looks: a tint of the atlas's round node each.
    platform::Color32 hardLevelButtonSprite{238, 84, 96};
    platform::Color32 hardLevelLockedButtonSprite{112, 62, 84};
    platform::Color32 completeButtonSprite{72, 206, 110};
    platform::Color32 lockedButtonSprite{58, 62, 108};
    platform::Color32 lockedTextColor{150, 156, 196};
    platform::Color32 defaultColor{255, 255, 255};

    void Init(SagaMapManager* sagaMapManager, int index, int currentLevelID, int sagaRoadCount,
              bool isHard, bool canActivateTooltipRight, const SagaMetaData* sagaMetaData);
    void SetSkin(const char* sprite);
    void SetScroller(platform::RecyclingList* scroller) { _scroller = scroller; }
    void SetRoadCondition(RoadCondition roadCondition) { _roadCondition = roadCondition; }

    RoadCondition Condition() const { return _roadCondition; }
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    bool IsHardTagShown() const;
    bool IsTooltipShown() const;
    // The sprite the right tooltip shows.
    const std::string& TooltipSprite() const { return tooltipSprite; }

  protected:
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void ApplyCondition(bool isHard);
    void SetRightTooltip(bool canActivate, const SagaMetaData* entry);
    void StopShine(bool complete);

    RoadCondition _roadCondition = RoadCondition::Default;
    platform::Ref<platform::RecyclingList> _scroller;
    platform::Ref<SagaMapManager> _sagaMapManager;
    float normalizedPos = 0;
    int _currentLevelIndex = 0;
    int _currentLevelNumber = 0;
    platform::Sequence _shineSeq;
    std::string tooltipSprite;
};

}  // namespace game
