/*
 * Builds the round feature buttons and sets them out in the home screen's two columns. BuildButton
 * draws the face, lets Decorate add the caption and the hidden dot, and puts the button component
 * on. The dot then goes to whoever drives it: a handler's notificationDot or the achievements
 * button's alertIcon. BuildHomeColumns adds the extra drawings for the skins and free spin buttons
 * once their faces exist.
 */
#include "game/meta/feature_buttons/feature_buttons_view.h"

#include "game/meta/feature_buttons/achievement_button.h"
#include "game/meta/feature_buttons/chest_meta_button_handler.h"
#include "game/meta/feature_buttons/daily_reward_button_handler.h"
#include "game/meta/feature_buttons/shop_button_handler.h"
#include "game/meta/feature_buttons/wheel_button_handler.h"
#include "game/meta/freespin/freespin_button_handler.h"
#include "game/ui/hud/ui_palette.h"

namespace game {

namespace palette = ui_palette;

platform::GameObject* FeatureButtonsView::Decorate(platform::Transform* face,
                                                   const FeatureButtonLook& look) {
    // The caption sits on a dark chip under the button, so it reads over any background.
    const float y = -kDiameter / 2 - 24;
    // For a diameter of 150, y is -75 - 24 = -99. The 24 is half the chip's height of 48, so the
    // chip begins where the face ends.
    ui_kit::RoundedBox(face, "CaptionChip", {0, y}, {kDiameter + 24, 48}, palette::kBar);
    // The name "Caption" is also used by BuildHomeColumns to find the free spin's timer text, so
    // both must change together.
    ui_kit::Label(face, "Caption", {0, y}, {kDiameter + 14, 44}, look.caption, 30, palette::kText);
    // The dot: a white rim round the red, on the button's upper right shoulder.
    const platform::Vector2 at{kDiameter * 0.36f, kDiameter * 0.36f + ui_kit::kRaise};
    // The dot sits 150 x 0.36 = 54 to the right and 54 up, about 76 from the centre against a
    // radius of 75, so it straddles the edge.
    platform::Image* rim = ui_kit::Icon(face, "NotificationDot", "circle", at,
                                        {kDotDiameter, kDotDiameter}, {255, 255, 255});
    // A child of the rim, so it is hidden and scaled along with it. At 48 - 10 = 38 across it
    // leaves a white border of 5.
    ui_kit::Icon(rim->transform(), "Red", "circle", {0, 0}, {kDotDiameter - 10, kDotDiameter - 10},
                 palette::kDanger);
    rim->gameObject()->SetActive(false);
    return rim->gameObject();
}

AchievementButton* FeatureButtonsView::BuildAchievement(platform::Transform* parent,
                                                        platform::Vector2 position,
                                                        const FeatureButtonLook& look) {
    platform::GameObject* dot = nullptr;
    AchievementButton* button = BuildButton<AchievementButton>(parent, position, look, &dot);
    // There is no ButtonHandlerBase on this object, so the button itself receives the dot.
    button->alertIcon = dot;
    return button;
}

void FeatureButtonsView::BuildHomeColumns(platform::Transform* parent, float x, float top,
                                          float step) {
    const platform::Color32 face = palette::kAction;
    const platform::Color32 shade = palette::kActionShade;
    // Rows lie at top, top - step and top - 2 * step. With x 400, top 300 and step 200, the left
    // column stands at -400 with heights 300, 100 and -100, and the right one at 400 with the same
    // heights.
    Build<DailyRewardButtonHandler>(parent, {-x, top},
                                    {"DailyButton", "gift", "DAILY", face, shade});
    BuildAchievement(parent, {-x, top - step}, {"TasksButton", "star", "TASKS", face, shade});
    Build<WheelButtonHandler>(parent, {-x, top - 2 * step},
                              {"WheelButton", "wheel", "WHEEL", face, shade});
    // The skins: the player's disc riding its ring, as in the game.
    auto* skins =
        Build<ShopButtonHandler>(parent, {x, top}, {"SkinsButton", "ring", "SKINS", face, shade});
    // An offset of 29 on both axes is about 41 from the centre, half the width of the ring's icon
    // (150 x 0.55 = 82.5), which puts the disc on its upper right. kRaise matches the icon's own
    // lift.
    ui_kit::Icon(skins->transform(), "Rider", "circle", {29, 29 + ui_kit::kRaise}, {30, 30},
                 palette::kGold);
    Build<ChestMetaButtonHandler>(parent, {x, top - step},
                                  {"ChestButton", "chest", "CHEST", face, shade});

    // The free spin: three sevens for a picture, and a lever while it counts down.
    auto* spin = Build<FreespinButtonHandler>(parent, {x, top - 2 * step},
                                              {"FreeSpinButton", nullptr, "SLOTS", face, shade});
    platform::Transform* spinFace = spin->transform();
    // The caption doubles as the countdown, so the handler writes over the same label that
    // Decorate made.
    spin->timerText = static_cast<platform::Text*>(
        spinFace->Find("Caption")->gameObject()->GetComponent<platform::Text>());
    // The look has no icon, so the face is still bare here. The reels span -55 to 39, which leaves
    // room for the lever at 46 to 54.
    ui_kit::RoundedBox(spinFace, "Reels", {-8, ui_kit::kRaise}, {94, 52}, {255, 255, 255});
    ui_kit::Label(spinFace, "Sevens", {-8, ui_kit::kRaise}, {94, 50}, "777", 34, palette::kDanger);
    platform::Image* lever =
        ui_kit::Icon(spinFace, "Lever", "square", {50, 14}, {8, 40}, {255, 255, 255});
    ui_kit::Icon(lever->transform(), "Knob", "circle", {0, 22}, {20, 20}, palette::kGold);
    // The knob is the lever's child, so switching this one object takes both.
    spin->leverIcon = lever->gameObject();
    spin->buttonImage = spin->gameObject();
}

}  // namespace game
