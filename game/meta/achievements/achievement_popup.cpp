/*
 * Fills the achievement list as the popup opens, closes the popup from its home button and
 * destroys it once it is gone. The click handler lives from PreAppear to PreDisappear, with
 * OnDisable as a second way out.
 */
#include "game/meta/achievements/achievement_popup.h"

#include "platform/core/game_object.h"
#include "platform/core/objects.h"

namespace game {

void AchievementPopup::PreAppear() {
    BasePopup::PreAppear();
    if (AchievementScrollerContainer* list = scrollerContainer.Get())
        list->Initialize();
    // Drops an earlier binding first, so appearing twice does not leave two handlers on the
    // button.
    UnbindHome();
    if (BaseButton* home = homeButton.Get()) {
        // The handler holds a Ref rather than a bare this, so a click after the popup's
        // destruction does nothing.
        platform::Ref<AchievementPopup> self(this);
        homeToken = home->OnPointerClickEvent().Connect([self] {
            if (self)
                self->Disappear();
        });
        homeBound = true;
    }
}

void AchievementPopup::PreDisappear() {
    BasePopup::PreDisappear();
    UnbindHome();
}

void AchievementPopup::OnDisable() {
    UnbindHome();
    BasePopup::OnDisable();
}

void AchievementPopup::PostDisappear() {
    // Gone at once: a list of cards is not worth keeping for the usual short delay.
    BasePanel::PostDisappear();
    platform::Destroy(gameObject());
}

void AchievementPopup::UnbindHome() {
    // The flag makes repeated calls harmless: PreDisappear and OnDisable can both run in one
    // closing.
    if (homeBound && homeButton)
        homeToken.Disconnect();
    homeBound = false;
}

}  // namespace game
