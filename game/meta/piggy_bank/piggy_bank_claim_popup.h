// The piggy bank's payout: each tap cracks the piggy further, and the last breaks it so
// the bank's gems fly into the gem counter before the popup closes.
#pragma once

#include <string>
#include <vector>

#include "game/ui/buttons/base_button.h"
#include "game/ui/popups/base_popup.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace game {

class PiggyBankClaimPopup final : public BasePopup {
  public:
    static constexpr float kCloseTimeoutSeconds = 4;

    // --- set by the template ---
    platform::Ref<platform::GameObject> particle;
    std::vector<std::string> piggySprites;  // crack stages, the whole piggy first
    platform::Ref<BaseButton> claimButton;
    platform::Ref<platform::Image> piggy;

    void OnClaimButtonClicked();
    int CurrentSpriteIndex() const { return _currentSpriteIndex; }
    bool IsActive() const { return _isActive; }

  protected:
    void Initialize() override;

  private:
    int _currentSpriteIndex = 0;
    bool _isActive = true;
    platform::Tween _tween;
};

}  // namespace game
