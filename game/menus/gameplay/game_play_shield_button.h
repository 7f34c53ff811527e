// The in-run shield offer: shown on the gameplay screen before the run's first tap, it
// counts down a few seconds and sells a shield through the rewarded gate; the first tap,
// the end of the countdown or a bought shield takes it away.
#pragma once

#include <memory>

#include "game/gameplay/arm/player_controller.h"
#include "game/gameplay/levels/endless_level_configs.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/hud/skin_image.h"
#include "platform/core/component.h"
#include "platform/core/connection.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class GamePlayShieldButton final : public platform::Component {
  public:
    static constexpr const char* tweenID = "gameplay-shield-countdown";
    static constexpr float kScaleSeconds = 0.25f;

    // --- set by the template ---
    platform::Ref<SkinImage> playerImage;
    platform::Ref<platform::Text> messageTmp;
    platform::Ref<platform::Image> fillImage;
    platform::Color fadeToColor{1, 0.33f, 0.38f, 1};
    // The run configuration, handed in by the gameplay menu.
    std::shared_ptr<EndlessLevelConfigs> _endlessLevelConfigs;

    // Starts the offer unless a shield is held or the run has had its first tap.
    void Appear();
    void Disappear(bool isInstant);
    void OnRewardedClicked();
    void StartCountdown();
    void GrantShield();
    void OnInput();

    bool IsOffering() const { return isOffering; }

  protected:
    void OnDestroy() override;

  private:
    float WaitDuration() const;
    void Unsubscribe();

    platform::Ref<PlayerController> player;
    platform::Connection firstTouch_;
    platform::Color fillColor{1, 1, 1, 1};
    bool hasFillColor = false;
    bool isOffering = false;
    bool hadFirstTouch = false;
};

}  // namespace game
