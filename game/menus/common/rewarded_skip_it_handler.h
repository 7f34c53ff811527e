// The icon of a rewarded offer that tells how it will be paid: a ticket picture while the
// player holds a skip-it ticket, a video picture otherwise; it can pulse to draw the eye.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/tween/sequence.h"
#include "platform/ui/image.h"

namespace game {

class RewardedService;

class RewardedSkipItHandler final : public platform::Component {
  public:
    platform::Ref<platform::Image> refImage;  // set by the builder
    std::string skipIt = "ticket";            // shown while a ticket is held
    std::string rewarded = "gift";            // shown otherwise

    void AnimateButton();
    RewardedService* Rewarded();

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    platform::Sequence seq;
    platform::Ref<RewardedService> rewardedService;
    bool observed = false;
    bool hadTicket = false;
};

}  // namespace game
