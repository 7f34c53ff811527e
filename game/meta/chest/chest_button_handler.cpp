/*
 * Handles one chest from tap to prize. A tap only emits onClicked with this chest; whoever listens
 * decides the contents and hands them back through AssignContents, which shrinks the chest image
 * away and pops in either the skin or the gem amount. Each template reference is checked before
 * use, so a missing part is skipped.
 */
#include "game/meta/chest/chest_button_handler.h"

#include <fmt/format.h>

#include "game/ui/hud/skin_picture.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "sdk/haptics/haptics.h"

namespace game {

void ChestButtonHandler::Start() {
    // The callback holds a Ref rather than a bare this, so a tap after the chest is gone finds
    // null and does nothing.
    platform::Ref<ChestButtonHandler> self(this);
    if (BaseButton* b = button.Get())
        b->OnPointerClickEvent()
            .Connect([self] {
                if (ChestButtonHandler* chest = self.Get())
                    chest->OnButtonClicked();
            })
            .BindTo(*b);
}

void ChestButtonHandler::OnButtonClicked() {
    onClicked.Emit(this);
}

void ChestButtonHandler::AssignContents(const SkinLook& skin, int gems) {
    isRevealed = true;
    sdk::Haptics::PlayPreset(sdk::HapticPreset::LightImpact);
    if (BaseButton* b = button.Get())
        b->SetInteractable(false);
    if (platform::Image* chest = chestImage.Get())
        platform::TweenScale(chest->transform(), 0, kChestOutSeconds).SetOwner(this);
    // Only -1 means the skin; any other number, 0 included, is shown as gems.
    if (gems == -1) {
        if (platform::Transform* holder = skinImage.Get()) {
            SkinPicture::Draw(holder, skin);
            // Scaled to zero before it is activated, so the prize never shows at full size ahead
            // of its pop-in.
            holder->SetLocalScale({0, 0, 1});
            holder->gameObject()->SetActive(true);
            platform::TweenScale(holder, 1, kPrizeInSeconds)
                .SetEase(platform::Ease::OutBack)
                .SetOwner(this);
        }
        if (platform::GameObject* sparkle = skinParticle.Get())
            sparkle->SetActive(true);
        return;
    }
    if (platform::Text* text = gemText.Get()) {
        text->SetText(fmt::format("{0}", gems));
        text->transform()->SetLocalScale({0, 0, 1});
        text->gameObject()->SetActive(true);
        platform::TweenScale(text->transform(), 1, kPrizeInSeconds)
            .SetEase(platform::Ease::OutBack)
            .SetOwner(this);
    }
    if (platform::Image* image = gemImage.Get()) {
        image->transform()->SetLocalScale({0, 0, 1});
        image->gameObject()->SetActive(true);
        platform::TweenScale(image->transform(), 1, kPrizeInSeconds)
            .SetEase(platform::Ease::OutBack)
            .SetOwner(this);
    }
}

}  // namespace game
