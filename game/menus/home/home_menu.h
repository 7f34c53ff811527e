// The home screen before a run: the level label, the big play button (the whole
// background plays too), the shield offers and the settings button. Play starts the run
// once; every appearance starts the conditional popup sequence.
#pragma once

#include "game/gameplay/saga/road_condition.h"
#include "game/gameplay/saga/saga_map_manager.h"
#include "game/meta/freespin/i_shield_status_view.h"
#include "game/ui/buttons/base_button.h"
#include "game/ui/menus/base_menu.h"
#include "platform/core/connection.h"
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
    // The level road, and the button that brings its current level back into view.
    platform::Ref<SagaMapManager> sagaMap;
    platform::Ref<BaseButton> jumpButton;
    platform::Ref<platform::Text> jumpArrow;

    // When the player holds a shield already, the offers make way for it.
    void CheckPlayerShieldStatus() override;
    void OnShieldButtonClicked();
    // Hides the jump button and scrolls the road back to the level being played.
    void OnJumpButtonClick();
    // Shown only while the current level is scrolled out of view outside endless mode; it
    // points back down the road (x scale 1) when the road in view is locked, else up (-1).
    void SetJumpButtonVisual(bool currentLevelVisible, RoadCondition roadCondition);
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

    platform::Connection playToken;
    platform::Connection backgroundToken;
    platform::Connection jumpWatch;
    bool hasStartedGame = false;
    bool rewardedInFlight = false;
};

}  // namespace game
