/*
 * Builds the piggy bank's screens in code: two popups and the home screen's button. Each builder
 * lays out its elements and then hands the ones that change at run time to the popup or button
 * component through its fields. The popups are exposed as templates that pair a name with a
 * builder, while the button is built directly under a given parent. DrawPiggy and FillBar are
 * shared, so a change to either shows in more than one place.
 */
#include "game/meta/piggy_bank/piggy_bank_view.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/meta/piggy_bank/piggy_bank_claim_popup.h"
#include "game/meta/piggy_bank/piggy_bank_meta_button.h"
#include "game/meta/piggy_bank/piggy_bank_popup.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"
#include "game/ui/popups/popup_frame.h"

namespace game {
namespace {

namespace palette = ui_palette;
using scene_view::Element;

// Body colour of the piggy; the shade below is for its ears and snout, and the blue tints the gem
// icons of both popups.
constexpr platform::Color32 kPiggy{255, 138, 170};
constexpr platform::Color32 kPiggyShade{214, 92, 132};
constexpr platform::Color32 kGemBlue{120, 200, 255};

// Lays a fill over a rounded track and returns the fill, which the caller keeps to show progress.
// The fill is 16 narrower and 14 lower than the track, so a 700 by 60 bar gets a fill of 684 by 46
// and the track shows as a rim.
platform::Image* FillBar(platform::Transform* parent, platform::Vector2 at,
                         platform::Vector2 size) {
    ui_kit::RoundedBox(parent, "Track", at, size, palette::kBar);
    platform::Image* fill = scene_view::Picture(
        Element("Fill", parent, at, {size.x - 16, size.y - 14}), palette::kGold, "square");
    // The horizontal fill lets progress be set as a fraction from 0 to 1, the range FillOf
    // returns, without resizing the image. It starts empty.
    fill->SetType(platform::Image::Type::Filled);
    fill->SetFillMethod(platform::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    return fill;
}

// Builds the popup with the amounts. The numbers start as "0" and are placeholders for the popup
// component to replace.
platform::GameObject* BuildPopup() {
    PopupFrameStyle style;
    style.cardSize = {860, 1000};
    style.title = "Piggy Bank";
    PopupFrame frame = BuildPopupFrame<PiggyBankPopup>("PiggyBankPopup", style);
    // The cast holds because the frame was built for this same popup type; the two must be changed
    // together.
    auto* popup = static_cast<PiggyBankPopup*>(frame.popup);
    platform::Transform* card = frame.card->transform();
    ui_kit::Icon(card, "Glow", "glow", {0, 200}, {460, 400}, palette::kScreenGlow);
    popup->piggyImage = PiggyBankView::DrawPiggy(card, {0, 200}, 240);
    ui_kit::Label(card, "Hint", {0, 20}, {760, 60}, "Gems from every level land here", 38,
                  palette::kTextDim, false);
    popup->filler = FillBar(card, {0, -100}, {700, 60});
    // An empty holder with the place and size of the track, so that the mark below it is
    // positioned in the bar's own space. The line and its text hang under the mark and move with
    // it.
    platform::RectTransform* bar = Element("Bar", card, {0, -100}, {700, 60});
    platform::RectTransform* mark = Element("Enough", bar->transform(), {0, 0}, {12, 90});
    ui_kit::RoundedBox(mark->transform(), "Line", {0, 0}, {10, 90}, palette::kPlay);
    popup->enoughGemAmountText = ui_kit::Label(mark->transform(), "EnoughText", {0, -75}, {160, 50},
                                               "0", 34, palette::kPlay);
    popup->locatorEnough = mark;
    // Shares the bar's position, so the current amount reads across the bar; it is created after
    // the fill for that reason.
    popup->currentGemAmountText =
        ui_kit::Label(card, "Current", {0, -100}, {300, 50}, "0", 40, palette::kText);
    ui_kit::Icon(card, "MaxGem", "gem", {300, -190}, {44, 44}, kGemBlue);
    popup->maxGemAmountText =
        ui_kit::Label(card, "Max", {230, -190}, {120, 50}, "0", 34, palette::kTextDim);
    popup->claimButton =
        ui_kit::LabelButton<DefaultButton>(card, "ClaimButton", {0, -300}, {560, 140},
                                           palette::kWarm, palette::kWarmShade, "Break it!", 60);
    popup->noThanksButton =
        ui_kit::LabelButton<DefaultButton>(card, "NoThanksButton", {0, -435}, {320, 84},
                                           palette::kBar, palette::kCardEdge, "Close", 40);
    return frame.root;
}

// Builds the payout popup: a hidden burst of gems, the piggy at the same spot and one large
// button.
platform::GameObject* BuildClaimPopup() {
    PopupFrameStyle style;
    style.cardSize = {860, 900};
    style.title = "Crack It Open!";
    // This popup has no close button of its own, and a tap on the backdrop does not close it
    // either.
    style.closesOnBackdrop = false;
    PopupFrame frame = BuildPopupFrame<PiggyBankClaimPopup>("PiggyBankClaimPopup", style);
    auto* popup = static_cast<PiggyBankClaimPopup*>(frame.popup);
    platform::Transform* card = frame.card->transform();
    platform::RectTransform* burst = Element("Particle", card, {0, 80}, {10, 10});
    ui_kit::Icon(burst->transform(), "Glow", "glow", {0, 0}, {520, 520}, palette::kGold);
    // Two rows of three gems: i % 3 - 1 gives x of -160, 0 and 160, and the whole-number i / 3
    // gives y of -40 and 50. The last gem, i = 5, lands at (160, 50).
    for (int i = 0; i < 6; ++i)
        ui_kit::Icon(
            burst->transform(), "Gem", "gem",
            {160.0f * static_cast<float>(i % 3 - 1), 90.0f * static_cast<float>(i / 3) - 40},
            {80, 80}, kGemBlue);
    // Switched off as a whole once its children exist, so activating this one object shows the
    // glow and the gems together.
    burst->gameObject()->SetActive(false);
    popup->particle = burst->gameObject();
    popup->piggy = PiggyBankView::DrawPiggy(card, {0, 80}, 300);
    // Crack stages: the piggy pales a little with every knock.
    popup->piggySprites = {"circle", "circle", "circle", "circle"};
    popup->claimButton =
        ui_kit::LabelButton<DefaultButton>(card, "ClaimButton", {0, -300}, {560, 150},
                                           palette::kWarm, palette::kWarmShade, "Tap!", 70);
    return frame.root;
}

}  // namespace

// Sizes and offsets are fractions of the size, so the drawing keeps its proportions: at 240 the
// body is 240 by 211.2 and an ear is 72 across. The other parts are children of the returned body
// and follow it when it moves or scales.
platform::Image* PiggyBankView::DrawPiggy(platform::Transform* parent, platform::Vector2 position,
                                          float size) {
    platform::Image* body =
        ui_kit::Icon(parent, "Piggy", "circle", position, {size, size * 0.88f}, kPiggy);
    platform::Transform* b = body->transform();
    ui_kit::Icon(b, "EarLeft", "circle", {-size * 0.3f, size * 0.4f}, {size * 0.3f, size * 0.3f},
                 kPiggyShade);
    ui_kit::Icon(b, "EarRight", "circle", {size * 0.3f, size * 0.4f}, {size * 0.3f, size * 0.3f},
                 kPiggyShade);
    ui_kit::Icon(b, "Snout", "circle", {0, -size * 0.06f}, {size * 0.4f, size * 0.28f},
                 kPiggyShade);
    ui_kit::Icon(b, "Slot", "gem", {0, size * 0.3f}, {size * 0.22f, size * 0.22f}, palette::kGold);
    return body;
}

// Hands over the builder itself, not a built popup, so nothing is created by this call.
PanelTemplate PiggyBankView::PopupTemplate() {
    return PanelTemplate::Of<PiggyBankPopup>({"PiggyBankPopup", BuildPopup});
}

PanelTemplate PiggyBankView::ClaimPopupTemplate() {
    return PanelTemplate::Of<PiggyBankClaimPopup>({"PiggyBankClaimPopup", BuildClaimPopup});
}

PiggyBankMetaButton* PiggyBankView::BuildMetaButton(platform::Transform* parent,
                                                    platform::Vector2 position) {
    platform::RectTransform* holder = Element("PiggyButton", parent, position, {170, 200});
    // A fully transparent picture that takes the taps for the whole 170 by 200 area. It sits
    // beside the body, not inside it, so moving or scaling the body leaves the touch area alone.
    scene_view::Picture(Element("HitArea", holder->transform(), {0, 0}, {170, 200}), {0, 0, 0, 0})
        ->SetRaycastTarget(true);
    platform::RectTransform* body = Element("Body", holder->transform(), {0, 0}, {170, 200});
    platform::Image* face = ui_kit::ButtonFace(body->transform(), "Face", {0, 20}, {150, 150},
                                               palette::kAction, palette::kActionShade, "circle");
    // Hung under the face and lifted by the button's raise, so the piggy stays with the face.
    platform::Image* piggy = DrawPiggy(face->transform(), {0, ui_kit::kRaise}, 90);
    platform::Image* bar = FillBar(body->transform(), {0, -80}, {150, 34});
    // The component goes on the holder, above both the hit area and the body; its fields are
    // filled once the parts exist.
    auto* button = BaseButton::AddTo<PiggyBankMetaButton>(holder->gameObject());
    button->progressBar = bar;
    button->piggyImage = piggy;
    button->body = body->gameObject();
    return button;
}

}  // namespace game
