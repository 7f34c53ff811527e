// The home screen before a run: the level label, the big play button (the whole
// background plays too), the shield offers and the settings button. Play starts the run
// once; every appearance starts the conditional popup sequence.
#pragma once

#include "game/meta/freespin/i_shield_status_view.h"
#include "game/ui/buttons/base_button.h"
#include "game/ui/menus/base_menu.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {

class HomeMenu final : public BaseMenu, public IShieldStatusView {
  public:
    // --- set by the scene's builder ---
    platform::Ref<BaseButton> backgroundButton;
    platform::Ref<BaseButton> playButton;
    platform::Ref<BaseButton> playWithShieldButton;
    platform::Ref<BaseButton> shieldButton;               // the home screen's shield offer
    platform::Ref<platform::GameObject> levelTextObject;  // holds the level label's text
    platform::Ref<platform::Text> playButtonText;
    // Where the currency counters sit, along the top of the screen.
    platform::Ref<platform::RectTransform> topBar;

    // When the player holds a shield already, the offers make way for it.
    void CheckPlayerShieldStatus() override;
    void OnShieldButtonClicked();
    void OnPlayWithShieldButtonClicked();
    // Play has started the run; later taps do nothing.
    bool HasStartedGame() const { return hasStartedGame; }
    // A rewarded request of an offer is waiting for its answer.
    bool IsRewardedInFlight() const { return rewardedInFlight; }

  protected:
    void Start() override;
    void PostAppear() override;

  private:
    void Play();
    void OnShieldSuccess();
    // Asks the rewarded gate once at a time; the guard is cleared by the answer.
    void AskRewarded(const char* placement, void (*onSuccess)(HomeMenu&));

    platform::EventToken playToken = 0;
    bool hasStartedGame = false;
    bool rewardedInFlight = false;
};

}  // namespace game
