// The achievements' button on the meta screen: open from the "tasks" unlock, with a dot
// while a reward waits to be claimed, and the achievements' popup on a tap. It is a
// button itself; its click and dot are wired each time it is enabled.
#pragma once

#include <string_view>

#include "game/foundation/services/i_feature_unlocks.h"
#include "game/foundation/services/interface_ref.h"
#include "game/ui/buttons/base_button.h"
#include "platform/core/connection.h"
#include "platform/core/game_object.h"
#include "platform/tween/sequence.h"

namespace game {

class AchievementService;
class PopupService;

class AchievementButton final : public BaseButton {
  public:
    static constexpr std::string_view kFeatureId = "tasks";

    // --- set by the view builder ---
    platform::Ref<platform::GameObject> alertIcon;

    // The running pulse of the dot; empty while none runs.
    platform::Sequence Seq;

    bool CheckActivation();
    void OnAvailabilityChange(bool availability);
    void Click();
    bool IsDotShown() const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void KillPulse();

    platform::Connection activation;
    // The dot's subscription while enabled; ended when disabled.
    platform::Connection _cts;
    platform::Connection clickToken;
    bool listening = false;
    platform::Ref<AchievementService> _achievementService;
    platform::Ref<PopupService> _popupService;
    InterfaceRef<IFeatureUnlocks> _sagaService;
};

}  // namespace game
