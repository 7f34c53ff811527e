// Offers the next score skin for a rewarded video; declining parks it as a pending claim
// that the skin shop can turn into an unlock later.
#pragma once

#include "game/meta/unlockables/unlockable_data.h"
#include "game/ui/buttons/base_button.h"
#include "game/ui/popups/base_popup.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace game {

class UnlockableService;

class ScoreClaimPopup final : public BasePopup {
  public:
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 1.25f;

    // --- set by the template ---
    platform::Ref<platform::Transform> skinGroup;
    platform::Ref<platform::Transform> selectedSkin;  // the offered skin is drawn under it
    platform::Ref<BaseButton> claimButton;
    platform::Ref<BaseButton> loseButton;

    void OnClaimButtonClicked();
    void OnLoseButtonClicked();
    void OnSuccess();

    const UnlockableData& Data() const { return data; }
    bool IsClaimInFlight() const { return claimInFlight; }

  protected:
    void Initialize() override;
    void PreAppear() override;
    void PostAppear() override;
    void PreDisappear() override;

  private:
    platform::Ref<UnlockableService> service;
    UnlockableData data;
    bool claimInFlight = false;
    bool isClosing = false;
};

}  // namespace game
