/*
 * Builds the chest popup's object tree in code and hands it out as a panel template. Build lays
 * out the card from top to bottom and stores each part in the popup field that its logic uses,
 * while BuildChest does the same for a single slot and its handler. Parts that belong to a later
 * state are created up front but hidden, so the popup only has to switch them on.
 */
#include "game/meta/chest/chest_popup_view.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/meta/chest/chest_popup.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"
#include "game/ui/popups/popup_frame.h"

namespace game {
namespace {

namespace palette = ui_palette;
using scene_view::Element;

constexpr platform::Color32 kChestWood{176, 104, 52};
constexpr platform::Color32 kGemBlue{120, 200, 255};
// A slot and its gap make a step of 250, and three slots with two gaps take 730, which fits the
// 760-wide grid.
constexpr float kSlot = 230;
constexpr float kGap = 20;

// Slots run left to right and then down, centred on the parent. Index 0 lands at (-250, 250),
// index 4 at the centre and index 5 at (250, 0); the row is negated because y points up.
ChestButtonHandler* BuildChest(platform::Transform* parent, int index) {
    const int column = index % 3;
    const int row = index / 3;
    const platform::Vector2 at{(static_cast<float>(column) - 1) * (kSlot + kGap),
                               -(static_cast<float>(row) - 1) * (kSlot + kGap)};
    platform::Image* face =
        ui_kit::ButtonFace(parent, "Chest", at, {kSlot, kSlot}, palette::kBar, palette::kCardEdge);
    platform::Transform* f = face->transform();
    platform::Image* chest =
        ui_kit::Icon(f, "ChestImage", "chest", {0, ui_kit::kRaise + 4}, {150, 150}, kChestWood);
    ui_kit::Icon(chest->transform(), "Lock", "lock", {0, -14}, {44, 44}, palette::kGold);
    platform::RectTransform* sparkle = Element("SkinParticle", f, {0, ui_kit::kRaise}, {10, 10});
    ui_kit::Icon(sparkle->transform(), "Glow", "glow", {0, 0}, {260, 260}, palette::kGold);
    // The glow, gem, amount and skin holder start inactive, so a new chest shows only its closed
    // picture and lock until it is revealed.
    sparkle->gameObject()->SetActive(false);
    platform::Image* gem =
        ui_kit::Icon(f, "GemImage", "gem", {0, ui_kit::kRaise + 28}, {110, 110}, kGemBlue);
    gem->gameObject()->SetActive(false);
    platform::Text* text =
        ui_kit::Label(f, "GemText", {0, ui_kit::kRaise - 66}, {200, 70}, "0", 56, palette::kGold);
    text->gameObject()->SetActive(false);
    platform::RectTransform* skin = Element("SkinImage", f, {0, ui_kit::kRaise}, {150, 150});
    skin->gameObject()->SetActive(false);

    auto* button = ui_kit::Finish<DefaultButton>(face);
    auto* handler = face->gameObject()->AddComponent<ChestButtonHandler>();
    // The handler works through these references, so a part added for the reveal has to be
    // assigned here as well.
    handler->gemText = text;
    handler->gemImage = gem;
    handler->skinImage = skin->transform();
    handler->chestImage = chest;
    handler->button = button;
    handler->skinParticle = sparkle->gameObject();
    return handler;
}

// The offsets below are measured from the card's centre, within its 960 by 1500 size.
platform::GameObject* Build() {
    PopupFrameStyle style;
    style.cardSize = {960, 1500};
    style.title = "Key Chest";
    PopupFrame frame = BuildPopupFrame<ChestPopup>("ChestPopup", style);
    auto* popup = static_cast<ChestPopup*>(frame.popup);
    platform::Transform* card = frame.card->transform();

    // The best prize on offer, in a glowing badge.
    ui_kit::Icon(card, "PrizeGlow", "glow", {0, 490}, {420, 300}, palette::kScreenGlow);
    ui_kit::RoundedBox(card, "PrizeChip", {0, 490}, {560, 170}, palette::kBar);
    ui_kit::Label(card, "PrizeLabel", {-110, 490}, {300, 60}, "BEST PRIZE", 40, palette::kTextDim);
    platform::RectTransform* prize = Element("RewardImage", card, {150, 490}, {130, 130});
    popup->rewardImage = prize->transform();

    // The keys left.
    platform::RectTransform* keyRow = Element("KeyIndicator", card, {0, 350}, {420, 100});
    auto* keys = keyRow->gameObject()->AddComponent<KeyIndicatorHandler>();
    // Three keys at -120, 0 and 120, the same number as one refill gives. They start in the unlit
    // colour, and the popup sets the real count when it appears.
    for (int i = 0; i < 3; ++i)
        keys->keyImages.push_back(ui_kit::Icon(keyRow->transform(), "Key", "key",
                                               {(static_cast<float>(i) - 1) * 120, 0}, {96, 96},
                                               keys->keyOff));
    popup->keyIndicator = keys;

    platform::RectTransform* grid = Element("Chests", card, {0, -100}, {760, 760});
    // Nine slots match the nine entries of the popup's prize table. The order of insertion is the
    // slot order, so buttons[4] is the middle chest.
    for (int i = 0; i < 9; ++i)
        popup->buttons.push_back(BuildChest(grid->transform(), i));
    // An empty marker at the centre of the grid, whose position the out-of-keys toast starts from.
    popup->feedbackStartPosition = Element("FeedbackStart", card, {0, -100}, {10, 10})->transform();

    auto* moreKeys = ui_kit::LabelButton<DefaultButton>(card, "MoreKeysButton", {0, -565},
                                                        {620, 150}, palette::kWarm,
                                                        palette::kWarmShade, "   Get 3 Keys", 60);
    ui_kit::Icon(moreKeys->transform(), "Video", "ticket", {-220, ui_kit::kRaise}, {86, 86},
                 {255, 255, 255});
    popup->moreKeysButton = moreKeys;
    auto* noThanks =
        ui_kit::LabelButton<DefaultButton>(card, "NoThanksButton", {0, -680}, {360, 90},
                                           palette::kBar, palette::kCardEdge, "No thanks", 44);
    popup->noThanksButton = noThanks;
    // Continue covers heights -670 to -510 and the refill button -640 to -490, so they overlap.
    // That works because the popup offers the refill while prizes remain and Continue once the
    // table is empty.
    auto* next =
        ui_kit::LabelButton<DefaultButton>(card, "ContinueButton", {0, -590}, {560, 160},
                                           palette::kPlay, palette::kPlayShade, "Continue", 70);
    // Zero scale gives the popup's scale tween its starting point, and being inactive keeps the
    // button out of the way until then.
    next->transform()->SetLocalScale({0, 0, 1});
    next->SetActive(false);
    popup->continueButton = next;
    return frame.root;
}

}  // namespace

PanelTemplate ChestPopupView::Template() {
    return PanelTemplate::Of<ChestPopup>({"ChestPopup", Build});
}

}  // namespace game
