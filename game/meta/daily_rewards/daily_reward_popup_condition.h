// Offers the daily reward popup in the home screen's popup sequence: the feature is
// unlocked, a gift is pending and the table holds its day, the authored interval of
// tries has come round, and the popup was not shown yet in this application run.
#pragma once

#include <memory>
#include <string>

#include "game/ui/popups/popup_condition_base.h"

namespace game {

class DailyRewardPopupCondition final : public PopupConditionBase {
  public:
    static constexpr const char* kTypeName = "DailyRewardPopupCondition";
    static constexpr const char* kFeatureId = "daily";

    // Puts the type in the settings asset's table of conditions.
    static void Register();

    std::string ConditionId() const override { return kTypeName; }
    platform::Task<bool> GetCondition() override;
    const platform::Template* GetPrefab(PopupService& popupService) override;

    // The test itself, without the await.
    bool IsMet() const;
};

}  // namespace game
