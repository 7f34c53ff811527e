// The piggy bank's screens: the home screen's piggy button, the popup with its amounts and
// the payout popup that cracks the piggy open.
#pragma once

#include "game/ui/panels/panel_template.h"
#include "platform/core/math.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"

namespace game {

class PiggyBankMetaButton;

struct PiggyBankView {
    static PanelTemplate PopupTemplate();
    static PanelTemplate ClaimPopupTemplate();
    static PiggyBankMetaButton* BuildMetaButton(platform::Transform* parent,
                                                platform::Vector2 position);
    // The piggy drawn under a holder: body, ears, snout and the coin slot.
    static platform::Image* DrawPiggy(platform::Transform* parent, platform::Vector2 position,
                                      float size);
};

}  // namespace game
