/*
 * Builds the template of the continue offer and fills in the references the popup's logic works
 * with. The content hangs under one group inside the card, so the popup can shift it as a whole
 * for the screen's shape while the card stays put. Pieces are added from back to front, which is
 * why shades, tracks and chips come before what lies on them. The template carries starting states
 * that the popup changes later: hidden banners, a full ring and zero scores.
 */
#include "game/menus/second_chance/second_chance_popup_view.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/gameplay/feedback/score_table.h"
#include "game/menus/common/rewarded_skip_it_handler.h"
#include "game/menus/second_chance/second_chance_popup.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"
#include "game/ui/popups/popup_frame.h"
#include "platform/ui/canvas_group.h"

namespace game {
namespace {

namespace palette = ui_palette;
using scene_view::Element;

// The banner is 150 high, so it reaches down to 380 - 75 = 305, just above the ring's top at 80 +
// 220 = 300. Changing either height can make them overlap.
constexpr float kBannerY = 380;
constexpr float kRingY = 80;

// A banner over the card for a new best; shown for its header kind only.
platform::GameObject* BestBanner(platform::Transform* parent, const char* name, const char* text,
                                 platform::Color32 colour, platform::Color32 shade,
                                 platform::Text** label) {
    platform::RectTransform* rect = Element(name, parent, {0, kBannerY}, {700, 150});
    // Same size as the face but 8 lower and drawn first, so a strip of it shows along the bottom
    // edge.
    ui_kit::RoundedBox(rect->transform(), "Shade", {0, -8}, {700, 150}, shade);
    ui_kit::RoundedBox(rect->transform(), "Face", {0, 0}, {700, 150}, colour);
    ui_kit::Icon(rect->transform(), "StarLeft", "star", {-280, 0}, {90, 90}, {255, 255, 255});
    ui_kit::Icon(rect->transform(), "StarRight", "star", {280, 0}, {90, 90}, {255, 255, 255});
    *label =
        ui_kit::Label(rect->transform(), "Text", {0, 4}, {460, 130}, text, 64, {255, 255, 255});
    // Starts hidden; SetHeaderMessage turns on the section that matches the header kind.
    rect->gameObject()->SetActive(false);
    return rect->gameObject();
}

platform::GameObject* Build() {
    PopupFrameStyle style;
    style.cardSize = {860, 1120};
    style.title = "Second Chance";
    // Goes with the popup's empty OnBackgroundTap: a tap beside the card must not dismiss an offer
    // that has yet to end the run.
    style.closesOnBackdrop = false;
    PopupFrame frame = BuildPopupFrame<SecondChancePopup>("SecondChancePopup", style);
    // The cast holds because the frame was built for this very popup type.
    auto* popup = static_cast<SecondChancePopup*>(frame.popup);
    platform::Transform* card = frame.card->transform();
    // As large as the card and centred on it, so positions inside the group read as card positions
    // until the popup moves it.
    platform::RectTransform* group = Element("Group", card, {0, 0}, {860, 1120});
    platform::Transform* g = group->transform();

    ui_kit::Icon(g, "Glow", "glow", {0, kRingY}, {620, 620}, palette::kScreenGlow);
    platform::Text* daily = nullptr;
    platform::Text* allTime = nullptr;
    // The words given here are what the player sees when the level configs hold no message for
    // that kind.
    popup->dailyBestSection = BestBanner(g, "DailyBestSection", "Daily best!", palette::kAction,
                                         palette::kActionShade, &daily);
    popup->allTimeBestSection = BestBanner(g, "AllTimeBestSection", "New best!", palette::kWarm,
                                           palette::kWarmShade, &allTime);
    popup->dailyBestTmp = daily;
    popup->allTimeBestTmp = allTime;

    // The countdown ring around the run's score: a dim track and the draining bar.
    ui_kit::Icon(g, "Track", "ring", {0, kRingY}, {440, 440}, palette::kBar);
    // Same place and size as the track, so the track shows through wherever the bar has drained.
    platform::Image* bar =
        ui_kit::Icon(g, "TimeBar", "ring", {0, kRingY}, {440, 440}, palette::kPlay);
    bar->SetType(platform::Image::Type::Filled);
    bar->SetFillMethod(platform::FillMethod::Radial360);
    // The countdown tween runs from the current fill down to 0, so the ring has to start full.
    bar->SetFillAmount(1);
    popup->timeBar = bar;

    // Centred and sized like the group, so the score labels can use the ring's own coordinates.
    platform::GameObject* tableObject = Element("ScoreTable", g, {0, 0}, {860, 1120})->gameObject();
    auto* table = tableObject->AddComponent<ScoreTable>();
    ui_kit::Label(tableObject->transform(), "ScoreTitle", {0, kRingY + 70}, {300, 60}, "SCORE", 40,
                  palette::kTextDim);
    table->currentScoreTMP = ui_kit::Label(tableObject->transform(), "CurrentScore",
                                           {0, kRingY - 10}, {320, 140}, "0", 120, palette::kText);
    platform::RectTransform* best =
        Element("BestScores", tableObject->transform(), {0, -220}, {700, 100});
    table->bestScoreGroup = best->gameObject();
    // The chip spans -340 to -20; its title is centred at -250 and its number at -130, both
    // inside. The second chip mirrors that span at 20 to 340.
    ui_kit::RoundedBox(best->transform(), "DailyChip", {-180, 0}, {320, 90}, palette::kBar);
    ui_kit::Label(best->transform(), "DailyTitle", {-250, 0}, {150, 80}, "DAY", 34,
                  palette::kTextDim);
    table->dailyBestTMP = ui_kit::Label(best->transform(), "DailyBest", {-130, 0}, {170, 80}, "0",
                                        46, palette::kGold);
    ui_kit::RoundedBox(best->transform(), "BestChip", {180, 0}, {320, 90}, palette::kBar);
    ui_kit::Label(best->transform(), "BestTitle", {110, 0}, {150, 80}, "BEST", 34,
                  palette::kTextDim);
    table->bestScoreTMP =
        ui_kit::Label(best->transform(), "Best", {230, 0}, {170, 80}, "0", 46, palette::kGold);
    popup->scoreTable = table;

    // The face is decorated with its icon and label first and turned into a button at the end by
    // Finish.
    platform::Image* face = ui_kit::ButtonFace(g, "ContinueButton", {0, -330}, {620, 160},
                                               palette::kPlay, palette::kPlayShade);
    platform::Image* pay = ui_kit::Icon(face->transform(), "PayIcon", "gift",
                                        {-205, ui_kit::kRaise}, {90, 90}, {255, 255, 255});
    // A ticket while one is held (it pays), else the reward picture of a video.
    face->gameObject()->AddComponent<RewardedSkipItHandler>()->refImage = pay;
    ui_kit::Label(face->transform(), "Label", {40, ui_kit::kRaise}, {440, 140}, "Continue", 72,
                  {255, 255, 255});
    popup->continueButton = ui_kit::Finish<DefaultButton>(face);

    platform::Text* noThanksLabel = nullptr;
    auto* noThanks =
        ui_kit::LabelButton<DefaultButton>(g, "NoThanksButton", {0, -470}, {360, 90}, palette::kBar,
                                           palette::kCardEdge, "No thanks", 44, &noThanksLabel);
    popup->noThanksButton = noThanks;
    // The canvas group sits on the button's own object, so the fade covers its face and label
    // together. Locking the button is done separately by the popup.
    popup->noThanksButtonCG = noThanks->gameObject()->AddComponent<platform::CanvasGroup>();
    popup->group = group;
    return frame.root;
}

}  // namespace

PanelTemplate SecondChancePopupView::Template() {
    // Build is passed on as a function, not called here, so this line creates no objects.
    return PanelTemplate::Of<SecondChancePopup>({"SecondChancePopup", Build});
}

}  // namespace game
