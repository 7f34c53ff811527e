/*
 * Builds the achievement popup and its cards in code, placing the controls and handing references
 * to them to the components that drive them. Build makes the frame, the clipped scrolling list and
 * the home button, and gives the list's container the card template. BuildCard makes one card with
 * four overlapping areas on its right side, of which the card shows those that fit its state. The
 * arrays filled here are read by index, so their order is a contract with AchievementCard.
 * Positions are offsets from the parent's centre.
 */
#include "game/meta/achievements/achievement_popup_view.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/meta/achievements/achievement_card.h"
#include "game/meta/achievements/achievement_popup.h"
#include "game/meta/achievements/achievement_scroller_container.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"
#include "game/ui/popups/popup_frame.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/recycling_list.h"
#include "platform/ui/scroll_rect.h"

namespace game {
namespace {

namespace palette = ui_palette;
using platform::Color32;
using platform::Vector2;

// The height comes from the same constant that Build gives the container, so the drawn card and
// the row the list reserves agree.
constexpr Vector2 kCardSize{840, AchievementPopupView::kCardHeight};
constexpr Color32 kPendingCard{92, 78, 168};
constexpr Color32 kOpenCard{56, 62, 112};
constexpr Color32 kClaimedCard{40, 42, 72};
constexpr Color32 kClaimedBar{28, 30, 52};
constexpr Color32 kClaimedFill{96, 100, 128};

// The claim, progress, claimed and rewarded areas share this place and size. They are told apart
// by being switched on or off, so two areas shown together must keep their contents from
// overlapping.
platform::GameObject* Area(platform::Transform* parent, const char* name) {
    return scene_view::Element(name, parent, {290, 0}, {230, kCardSize.y})->gameObject();
}

platform::GameObject* BuildCard() {
    // A template root has no parent of its own.
    platform::RectTransform* root =
        scene_view::Element("AchievementCard", nullptr, {0, 0}, kCardSize);
    platform::Transform* t = root->transform();
    auto* card = root->gameObject()->AddComponent<AchievementCard>();
    card->templateHeight = kCardSize.y;
    card->cardBackground = ui_kit::RoundedBox(t, "Background", {0, 0}, kCardSize, kOpenCard);
    // The order is pending, open, claimed. The icon frame and bar fill colours below are listed
    // the same way, so a new state would need an entry in each of them.
    card->cardBackgrounds = {kPendingCard, kOpenCard, kClaimedCard};
    card->textColors = {palette::kText, palette::kTextDim};

    card->iconParentImage =
        ui_kit::Icon(t, "IconFrame", "circle", {-335, 0}, {140, 140}, palette::kAction);
    card->iconParentColors = {palette::kWarm, palette::kAction, {78, 82, 112}};
    card->iconImage = ui_kit::Icon(card->iconParentImage->transform(), "Icon", "star", {0, 0},
                                   {84, 84}, palette::kText);
    card->grayScaledImages = {card->iconImage};

    card->descriptionText =
        ui_kit::Label(t, "Description", {-50, 42}, {430, 64}, "", 40, palette::kText);
    // Long descriptions shrink from size 40 down to 26 to stay in the 430 x 64 box.
    card->descriptionText->SetEnableAutoSizing(true);
    card->descriptionText->SetFontSizeMin(26);
    card->descriptionText->SetFontSizeMax(40);

    const float barWidth = 420;
    card->progressBarBackground =
        ui_kit::RoundedBox(t, "ProgressBar", {-40, -38}, {barWidth, 52}, palette::kBar);
    card->progressBarBgColors = {palette::kBar, kClaimedBar};
    platform::Image* fill = ui_kit::RoundedBox(card->progressBarBackground->transform(), "Fill",
                                               {0, 0}, {barWidth, 52}, palette::kPlay);
    auto* fillRect = platform::RectTransform::Of(fill->gameObject());
    // With the pivot on the left edge and the position at -420 / 2 = -210, the fill starts at the
    // bar's left end whatever its width, so it grows to the right instead of from the middle.
    fillRect->SetPivot({0, 0.5f});
    fillRect->SetAnchoredPosition({-barWidth / 2, 0});
    card->progressBarFillImage = fill;
    // The width of a full bar, kept in step with the box built above; a task at 9 of 10
    // corresponds to 378 of the 420.
    card->progressBarWidth = barWidth;
    card->progressBarFillColors = {palette::kGold, palette::kPlay, kClaimedFill};
    // Both texts lie on the same spot. Index 0 is for tasks not yet claimed and index 1, in the
    // dim colour, for claimed ones.
    card->progressBarTexts = {
        ui_kit::Label(card->progressBarBackground->transform(), "Progress", {0, 0}, {barWidth, 48},
                      "0 / 0", 34, palette::kText),
        ui_kit::Label(card->progressBarBackground->transform(), "ProgressClaimed", {0, 0},
                      {barWidth, 48}, "0 / 0", 34, palette::kTextDim)};
    // Sits at the centre of the right-hand areas, so a burst starts where the claim button is.
    card->particlePosition = scene_view::Element("BurstAt", t, {290, 0}, {10, 10})->transform();

    // 0: claim, the reward on its face.
    platform::GameObject* claimArea = Area(t, "ClaimArea");
    // Placed above the middle because a pending card shows the rewarded button too. This face
    // spans -3 to 83 in height and the rewarded one -86 to -14, which leaves a gap of 11.
    platform::Image* claimFace = ui_kit::ButtonFace(claimArea->transform(), "ClaimButton", {0, 40},
                                                    {210, 86}, palette::kPlay, palette::kPlayShade);
    // The icon and the amount use the same kRaise offset, which keeps them level with each other
    // on the button's face.
    platform::Image* claimIcon = ui_kit::Icon(claimFace->transform(), "RewardIcon", "gem",
                                              {-58, ui_kit::kRaise}, {54, 54}, palette::kText);
    platform::Text* claimAmount = ui_kit::Label(
        claimFace->transform(), "Amount", {24, ui_kit::kRaise}, {120, 70}, "0", 44, palette::kText);
    card->claimButton = ui_kit::Finish<DefaultButton>(claimFace);
    // 3: the rewarded claim.
    platform::GameObject* rewardedArea = Area(t, "RewardedArea");
    // LabelButton hands its label back through the last argument, so that the card can reach the
    // "x2" text.
    platform::Text* rewardedLabel = nullptr;
    card->rewardedButton = ui_kit::LabelButton<DefaultButton>(
        rewardedArea->transform(), "RewardedButton", {0, -50}, {210, 72}, palette::kWarm,
        palette::kWarmShade, "x2", 40, &rewardedLabel);
    card->rewardedText = rewardedLabel;
    // 1: the reward to come.
    platform::GameObject* progressArea = Area(t, "ProgressArea");
    ui_kit::RoundedBox(progressArea->transform(), "Chip", {0, 0}, {200, 86}, palette::kBar);
    platform::Image* chipIcon = ui_kit::Icon(progressArea->transform(), "RewardIcon", "gem",
                                             {-52, 0}, {54, 54}, palette::kText);
    platform::Text* chipAmount = ui_kit::Label(progressArea->transform(), "Amount", {28, 0},
                                               {120, 70}, "0", 44, palette::kGold);
    // 2: claimed.
    platform::GameObject* claimedArea = Area(t, "ClaimedArea");
    // The tick is drawn from two rounded bars, turned 45 and -40 degrees, over a green disc.
    platform::Image* tick =
        ui_kit::Icon(claimedArea->transform(), "Tick", "circle", {0, 14}, {84, 84}, palette::kPlay);
    ui_kit::RoundedBox(tick->transform(), "Short", {-12, -5}, {16, 34}, palette::kText)
        ->transform()
        ->SetLocalRotation(45);
    ui_kit::RoundedBox(tick->transform(), "Long", {9, 3}, {16, 56}, palette::kText)
        ->transform()
        ->SetLocalRotation(-40);
    ui_kit::Label(claimedArea->transform(), "Done", {0, -56}, {200, 50}, "Claimed", 32,
                  palette::kTextDim);

    // The order must follow AchievementCard::Area: claim, progress, claimed, rewarded. It differs
    // from the order in which the areas are built above, so do not sort one after the other.
    card->buttons = {claimArea, progressArea, claimedArea, rewardedArea};
    // Index 0 is the claim button and 1 the progress chip, here and in the icons. The claimed area
    // shows no amount.
    card->rewardAmountTexts = {claimAmount, chipAmount};
    card->rewardIcons = {claimIcon, chipIcon};
    card->rewardIcon = claimIcon;
    return root->gameObject();
}

platform::GameObject* Build() {
    PopupFrameStyle style;
    style.cardSize = {960, 1560};
    style.title = "Achievements";
    PopupFrame frame = BuildPopupFrame<AchievementPopup>("AchievementPopup", style);
    // The cast holds because the frame was built for AchievementPopup just above.
    auto* popup = static_cast<AchievementPopup*>(frame.popup);
    platform::Transform* card = frame.card->transform();
    ui_kit::Label(card, "Subtitle", {0, 600}, {860, 64}, "Complete tasks to earn rewards!", 40,
                  palette::kTextDim, false);

    platform::RectTransform* view = scene_view::Element("List", card, {0, -25}, {880, 1130});
    // Cuts off cards that scroll past the view's edges, so they do not cover the subtitle or the
    // home button.
    view->gameObject()->AddComponent<platform::RectMask>();
    platform::RectTransform* content =
        scene_view::Element("Content", view->transform(), {0, 0}, {880, 0});
    auto* scroll = view->gameObject()->AddComponent<platform::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    auto* list = view->gameObject()->AddComponent<platform::RecyclingList>();
    // A card and its gap take 200 + 22 = 222, so the 1130 high view holds about five cards at
    // once.
    list->SetSpacing(AchievementPopupView::kCardSpacing);
    list->SetPadding({0, 0, 10, 10});
    auto* container = view->gameObject()->AddComponent<AchievementScrollerContainer>();
    container->scroller = list;
    // The container keeps the template and not a finished card, so the list can make as many cards
    // as it needs.
    container->achievementCard = AchievementPopupView::CardTemplate();
    // Replaces the container's default of 220, which would not match the card built here.
    container->cardHeight = AchievementPopupView::kCardHeight;
    popup->scrollerContainer = container;

    // Spans -745 to -615, below the list's lower edge at -590 and inside the card's at -780.
    popup->homeButton =
        ui_kit::LabelButton<DefaultButton>(card, "HomeButton", {0, -680}, {480, 130},
                                           palette::kAction, palette::kActionShade, "Close", 56);
    return frame.root;
}

}  // namespace

// Pairs the name with the building function, so no card is built by this call itself.
platform::Template AchievementPopupView::CardTemplate() {
    return {"AchievementCard", BuildCard};
}

PanelTemplate AchievementPopupView::Template() {
    return PanelTemplate::Of<AchievementPopup>({"AchievementPopup", Build});
}

}  // namespace game
