// The look of the home screen's play-with-shield button: the player's selected skin and
// the offer's words; the skin follows a new selection at once.
#pragma once

#include <memory>

#include "game/gameplay/levels/endless_level_configs.h"
#include "game/ui/hud/skin_image.h"
#include "platform/core/component.h"
#include "platform/core/connection.h"
#include "platform/core/object.h"
#include "platform/di/i_injectable.h"
#include "platform/ui/text.h"

namespace game {

class PlayWithShieldButtonHandler final : public platform::Component, public platform::IInjectable {
  public:
    // --- set by the template ---
    platform::Ref<SkinImage> playerImage;
    platform::Ref<platform::Text> messageTmp;
    std::shared_ptr<EndlessLevelConfigs> _endlessLevelConfigs;

    void Inject(platform::Container& container) override;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    platform::Connection skinSelected;
};

}  // namespace game
