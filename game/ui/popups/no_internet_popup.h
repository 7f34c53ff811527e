// Tells the player that play needs a connection. Its close button and the backdrop close
// it; while it is open it checks every half second whether the device is online again
// and then closes by itself.
#pragma once

#include "game/ui/popups/base_popup.h"
#include "platform/async/routine.h"

namespace game {

class NoInternetPopup final : public BasePopup {
  public:
    static constexpr float kCheckInterval = 0.5f;

    platform::Ref<BaseButton> closeButton;  // set by the template

    void OnCloseButtonPressed();

  protected:
    void Initialize() override;
    void PostAppear() override;

  private:
    static platform::Routine CRCheckConnection(platform::Ref<NoInternetPopup> self);
    bool IsOnline() const;
};

}  // namespace game
