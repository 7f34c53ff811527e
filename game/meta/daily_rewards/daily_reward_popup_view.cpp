/*
 * Builds the daily reward popup in code and hands its parts to the components that run it.
 * Template passes Build on as a function; Build makes the frame, lays out seven cards and the
 * buttons, and stores each in the popup's fields. Card does the same for one day, filling the
 * fields of a DailyRewardCard. Captions, amounts and colours set here are starting values, and the
 * marks and claim buttons start hidden until the popup opens and its logic decides what to show.
 */
#include "game/meta/daily_rewards/daily_reward_popup_view.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/meta/daily_rewards/daily_reward_card.h"
#include "game/meta/daily_rewards/daily_reward_popup.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"
#include "game/ui/popups/popup_frame.h"
#include "platform/core/game_object.h"

namespace game {
namespace {

namespace palette = ui_palette;
using platform::Vector2;

constexpr platform::Color32 kClaimedCard{52, 150, 96};
constexpr platform::Color32 kUpcomingCard{66, 74, 132};
constexpr platform::Color32 kLockedCard{34, 36, 66};
constexpr platform::Color32 kGiftBox{150, 110, 240};

// A green badge with a check mark drawn from two bars.
platform::GameObject* Tick(platform::Transform* parent, Vector2 at) {
    platform::Image* badge = ui_kit::Icon(parent, "Tick", "circle", at, {96, 96}, palette::kPlay);
    platform::Image* shortBar =
        ui_kit::RoundedBox(badge->transform(), "Short", {-14, -6}, {20, 40}, palette::kText);
    // The bars lean opposite ways, so that their lower ends come together near y -20 and form the
    // corner of the check mark.
    shortBar->transform()->SetLocalRotation(45);
    platform::Image* longBar =
        ui_kit::RoundedBox(badge->transform(), "Long", {10, 4}, {20, 66}, palette::kText);
    longBar->transform()->SetLocalRotation(-40);
    return badge->gameObject();
}

// Builds one day card and wires its parts. day counts from 1 and only feeds the first caption; the
// index the card works with is set by the popup at each opening. wide selects the larger layout of
// the page's last card.
DailyRewardCard* Card(platform::Transform* parent, int day, Vector2 at, Vector2 size, bool wide) {
    platform::RectTransform* root = scene_view::Element("DayCard", parent, at, size);
    // Larger than the face and shifted down by 6, so it shows 5 on each side, 1 above and 13
    // below, like a raised edge.
    ui_kit::RoundedBox(root->transform(), "Rim", {0, -6}, size + Vector2{10, 14},
                       palette::kCardEdge);
    platform::Image* face =
        ui_kit::RoundedBox(root->transform(), "Face", {0, 0}, size, kUpcomingCard);
    // The button sits on the face's object, so the face has to receive the taps.
    face->SetRaycastTarget(true);
    auto* card = root->gameObject()->AddComponent<DailyRewardCard>();
    card->cardImage = face;
    card->completeCardColor = kClaimedCard;
    card->currentCardColor = palette::kWarm;
    card->upcomingCardColor = kUpcomingCard;
    card->lockedCardColor = kLockedCard;
    card->amountColor = palette::kGold;
    card->currentAmountColor = palette::kText;
    card->defaultButton = BaseButton::AddTo<DefaultButton>(face->gameObject());

    const float headerY = size.y / 2 - 44;
    card->dayText = ui_kit::Label(root->transform(), "Day", {0, headerY}, {size.x - 30, 70},
                                  "Day " + std::to_string(day), wide ? 54 : 46, palette::kText);
    const float slotY = wide ? -10 : 0;
    // Distance between the two slot centres. The narrow card puts them at -63 and 63, which leaves
    // 26 between icons of 100; the wide one at -130 and 130.
    const float spacing = wide ? 260 : 126;
    const float icon = wide ? 130 : 100;
    // The three lists grow together, so one index means the same slot in the boxes, the icons and
    // the amounts.
    for (int j = 0; j < 2; ++j) {
        platform::RectTransform* holder = scene_view::Element(
            "Gift", root->transform(), {(j - 0.5f) * spacing, slotY}, {icon, icon});
        card->giftBoxes.push_back(
            ui_kit::Icon(holder->transform(), "Box", "gift", {0, 0}, {icon, icon}, kGiftBox));
        card->giftRevealImages.push_back(
            ui_kit::Icon(holder->transform(), "Icon", "gem", {0, 0}, {icon, icon}, palette::kText));
        card->giftRevealRewardAmountTexts.push_back(
            ui_kit::Label(holder->transform(), "Amount", {0, -icon / 2 - 36}, {150, 64}, "0",
                          wide ? 54 : 44, palette::kGold));
    }
    // Must be the spacing used for the holders above, since the card works with this value when it
    // places the gifts it shows.
    card->giftSpacing = spacing;
    // One tint for each gift kind, in the order of giftType from 0 to 3.
    card->giftColors = {{120, 226, 255}, palette::kGold, {255, 140, 190}, {190, 150, 255}};
    card->tick = Tick(root->transform(), {size.x / 2 - 40, -size.y / 2 + 40});
    card->dailyDot = ui_kit::Icon(root->transform(), "Dot", "circle",
                                  {size.x / 2 - 18, size.y / 2 - 18}, {46, 46}, palette::kDanger)
                         ->gameObject();
    card->lockMark =
        ui_kit::Icon(root->transform(), "Lock", "lock", {0, -10}, {110, 110}, palette::kTextDim)
            ->gameObject();
    card->lockMark->SetActive(false);
    card->dailyDot->SetActive(false);
    card->tick->SetActive(false);
    return card;
}

platform::GameObject* Build() {
    PopupFrameStyle style;
    style.cardSize = {960, 1480};
    style.title = "Daily Reward";
    PopupFrame frame = BuildPopupFrame<DailyRewardPopup>("DailyRewardPopup", style);
    // The cast holds because the frame was built for DailyRewardPopup just above.
    auto* popup = static_cast<DailyRewardPopup*>(frame.popup);
    platform::Transform* card = frame.card->transform();
    ui_kit::Label(card, "Subtitle", {0, 560}, {860, 70}, "Come back every day for bigger gifts!",
                  40, palette::kTextDim, false);
    const Vector2 cell{280, 340};
    // Two rows of three: x runs -300, 0, 300 and y drops from 320 to -40, so cells of 280 by 340
    // stand 20 apart. For i = 4 the card is at 0, -40.
    for (int i = 0; i < 6; ++i) {
        const float x = (i % 3 - 1) * 300.0f;
        const float y = i < 3 ? 320.0f : -40.0f;
        popup->dailyRewardCards.push_back(Card(card, i + 1, {x, y}, cell, false));
    }
    // Added last because the popup numbers cards by their place in the list, and this one must be
    // the seventh day. Its width of 880 equals a full row, 3 x 280 + 2 x 20.
    popup->dailyRewardCards.push_back(Card(card, 7, {0, -355}, {880, 280}, true));
    popup->toastFeedbackArea =
        scene_view::Element("ToastArea", card, {0, 100}, {10, 10})->transform();
    popup->claim =
        ui_kit::LabelButton<DefaultButton>(card, "ClaimButton", {-225, -600}, {400, 140},
                                           palette::kPlay, palette::kPlayShade, "Claim", 58);
    // Receives the button's label, which the popup needs to write the configured multiplier over
    // the starting "x2".
    platform::Text* rewardedLabel = nullptr;
    popup->rewarded = ui_kit::LabelButton<DefaultButton>(
        card, "RewardedButton", {225, -600}, {400, 140}, palette::kWarm, palette::kWarmShade,
        "Claim x2", 58, &rewardedLabel);
    popup->rewardedText = rewardedLabel;
    // Centred near the corner of the 960 by 1480 card, so it reaches 20 past the right and top
    // edges.
    popup->closeButton =
        ui_kit::LabelButton<DefaultButton>(card, "CloseButton", {440, 700}, {120, 120},
                                           palette::kDanger, palette::kDangerShade, "X", 60);
    popup->claim->gameObject()->SetActive(false);
    popup->rewarded->gameObject()->SetActive(false);
    return frame.root;
}

}  // namespace

PanelTemplate DailyRewardPopupView::Template() {
    return PanelTemplate::Of<DailyRewardPopup>({"DailyRewardPopup", Build});
}

}  // namespace game
