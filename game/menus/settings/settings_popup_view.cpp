/*
 * Builds the settings popup's object tree in code. Template() hands out Build under the popup's
 * name. Build makes the framed card, stacks three switch rows on it through SwitchRow, adds three
 * plain buttons and stores those buttons in the SettingsPopup, so that its own code can reach
 * them. The switches get no field there: each toggle component receives its text, image and
 * colours here.
 */
#include "game/menus/settings/settings_popup_view.h"

#include "game/menus/settings/settings_popup.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/buttons/toggle_haptic_button.h"
#include "game/ui/buttons/toggle_music_button.h"
#include "game/ui/buttons/toggle_sound_button.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"
#include "game/ui/popups/popup_frame.h"

namespace game {
namespace {

namespace palette = ui_palette;

// A row with its name on the left and an ON / OFF switch of type T on the right.
template <class T>
void SwitchRow(platform::Transform* card, const char* name, const char* label, float y) {
    ui_kit::RoundedBox(card, name, {0, y}, {740, 130}, palette::kBar);
    ui_kit::Label(card, label, {-150, y}, {400, 110}, label, 54, palette::kText);
    platform::Text* text = nullptr;
    T* toggle = ui_kit::LabelButton<T>(card, "Switch", {230, y}, {220, 100}, palette::kPlay,
                                       palette::kPlayShade, "ON", 48, &text);
    toggle->useText = true;
    toggle->buttonText = text;
    toggle->useColor = true;
    // The tinted image is taken from the button's first child, so this relies on the child order
    // LabelButton produces; an object placed before that child would be picked up instead.
    toggle->buttonIcon =
        toggle->transform()->GetChild(0)->gameObject()->template GetComponent<platform::Image>();
    toggle->enabledColor = palette::kPlay.ToColor();
    toggle->disabledColor = palette::kDanger.ToColor();
}

platform::GameObject* Build() {
    PopupFrameStyle style;
    style.cardSize = {860, 1080};
    style.title = "Settings";
    PopupFrame frame = BuildPopupFrame<SettingsPopup>("SettingsPopup", style);
    // The cast holds because the frame was built for SettingsPopup just above; the two types must
    // change together.
    auto* popup = static_cast<SettingsPopup*>(frame.popup);
    platform::Transform* card = frame.card->transform();
    // Row centres lie 160 apart and rows are 130 high, which leaves gaps of 30: Sound spans 395 to
    // 265 and Music starts at 235.
    SwitchRow<ToggleSoundButton>(card, "SoundRow", "Sound", 330);
    SwitchRow<ToggleMusicButton>(card, "MusicRow", "Music", 170);
    SwitchRow<ToggleHapticButton>(card, "VibrationRow", "Vibration", 10);
    popup->homeButton =
        ui_kit::LabelButton<DefaultButton>(card, "HomeButton", {0, -180}, {600, 140},
                                           palette::kAction, palette::kActionShade, "Home", 58);
    popup->withdrawConsentButton = ui_kit::LabelButton<DefaultButton>(
        card, "WithdrawConsentButton", {0, -350}, {600, 120}, palette::kBar, palette::kCardEdge,
        "Privacy options", 44);
    popup->closeButton =
        ui_kit::LabelButton<DefaultButton>(card, "CloseButton", {390, 510}, {120, 120},
                                           palette::kDanger, palette::kDangerShade, "X", 60);
    return frame.root;
}

}  // namespace

PanelTemplate SettingsPopupView::Template() {
    return PanelTemplate::Of<SettingsPopup>({"SettingsPopup", Build});
}

}  // namespace game
