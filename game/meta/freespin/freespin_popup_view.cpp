/*
 * Builds the popup's object tree in code and wires it up. Build() makes the frame, hangs the
 * machine, texts, buttons and confetti on it, and stores references to them in the popup and in
 * its button group. The group then decides which spin button shows, while clicks go straight to
 * the popup's handlers. Positions are offsets from the parent's centre with y pointing up, and the
 * screenshot test repeats several of them, so a moved element needs its check moved too.
 */
#include "game/meta/freespin/freespin_popup_view.h"

#include <array>

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/meta/freespin/confetti_burst.h"
#include "game/meta/freespin/freespin_button_handler_popup.h"
#include "game/meta/freespin/freespin_popup.h"
#include "game/meta/wheels/slot_machine_view.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"
#include "game/ui/popups/popup_frame.h"

namespace game {
namespace {

namespace palette = ui_palette;
using platform::Color32;
using platform::Vector2;
using scene_view::Element;

constexpr Vector2 kCard{1040, 1580};
// The lever is placed relative to this point, at (-20 + 478, 250 + 100) = (458, 350), so the two
// move together.
constexpr Vector2 kMachineAt{-20, 250};
constexpr std::array<Color32, 6> kConfetti{{{255, 212, 70},
                                            {238, 84, 96},
                                            {72, 206, 110},
                                            {70, 146, 255},
                                            {240, 90, 170},
                                            {255, 138, 48}}};

// Makes count pieces under one area and hands them to the burst, alternating boxes and circles.
ConfettiBurst* Confetti(platform::Transform* parent, const char* name, Vector2 at, Vector2 size,
                        ConfettiBurst::Kind kind, int count) {
    platform::RectTransform* area = Element(name, parent, at, size);
    auto* burst = area->gameObject()->AddComponent<ConfettiBurst>();
    burst->kind = kind;
    for (int i = 0; i < count; ++i) {
        // The index wraps round the six colours, so piece 6 has the colour of piece 0.
        const Color32 colour = kConfetti[static_cast<std::size_t>(i) % kConfetti.size()];
        // Only even pieces use this size, as odd ones are 18 x 18 circles. Piece 0 is a 16 x 30
        // strip, 2 and 4 are 22 x 22 squares, 3 is a circle although it divides by three, and 6 is
        // a strip again.
        const Vector2 piece = i % 3 == 0 ? Vector2{16, 30} : Vector2{22, 22};
        platform::Image* image =
            i % 2 == 0
                ? ui_kit::RoundedBox(area->transform(), "Piece", {0, 0}, piece, colour)
                : ui_kit::Icon(area->transform(), "Piece", "circle", {0, 0}, {18, 18}, colour);
        burst->pieces.emplace_back(image);
    }
    // Left inactive so no loose pieces lie on the popup before a win.
    area->gameObject()->SetActive(false);
    return burst;
}

platform::GameObject* Build() {
    PopupFrameStyle style;
    style.cardSize = kCard;
    style.title = "FREE SPIN";
    // Only the close button closes it, and it makes way while the reels turn, so a spin
    // is never left without its prize.
    style.closesOnBackdrop = false;
    PopupFrame frame = BuildPopupFrame<FreespinPopup>("FreespinPopup", style);
    // The cast holds because the frame was built for FreespinPopup just above.
    auto* popup = static_cast<FreespinPopup*>(frame.popup);
    platform::Transform* card = frame.card->transform();

    SlotMachineHandler* machine = SlotMachineView::Build(card, kMachineAt);
    popup->slotMachineHandler = machine;
    // The lever on the machine's right side pulls a free spin.
    platform::RectTransform* leverArea =
        Element("Lever", card, {kMachineAt.x + 478, kMachineAt.y + 100}, {130, 330});
    // Fully transparent: it draws nothing, but as a raycast target it gives the lever an area that
    // can be tapped.
    scene_view::Picture(leverArea, {0, 0, 0, 0})->SetRaycastTarget(true);
    auto* lever = BaseButton::AddTo<DefaultButton>(leverArea->gameObject());
    lever->description = "SlotMachineLever";

    popup->prizeText =
        ui_kit::Label(card, "PrizeText", {0, -285}, {960, 90}, "", 60, palette::kGold);
    // Scaled to nothing until GivePrize() grows it to 1; z stays 1 because only the flat size is
    // hidden.
    popup->prizeText->transform()->SetLocalScale({0, 0, 1});

    // The countdown to the next free spin, over the rewarded button.
    platform::RectTransform* timerGroup = Element("TimerGroup", card, {0, -430}, {620, 150});
    ui_kit::RoundedBox(timerGroup->transform(), "Chip", {0, 0}, {620, 150}, palette::kBar);
    ui_kit::Label(timerGroup->transform(), "Caption", {0, 38}, {600, 50}, "NEXT FREE SPIN IN", 34,
                  palette::kTextDim);
    // Starts empty, as the button group writes the remaining time into it.
    platform::Text* timerText = ui_kit::Label(timerGroup->transform(), "Timer", {0, -24}, {600, 80},
                                              "", 66, palette::kText);

    // Shares its place and size with the rewarded button below. The group shows this one when the
    // free spin is due, the other while it counts down, and neither while the reels turn.
    auto* normal =
        ui_kit::LabelButton<DefaultButton>(card, "SpinButton", {0, -620}, {660, 160},
                                           palette::kPlay, palette::kPlayShade, "SPIN FREE", 66);
    // The leading spaces push the words to the right, clear of the video icon at x = -205.
    auto* rewarded = ui_kit::LabelButton<DefaultButton>(card, "RewardedSpinButton", {0, -620},
                                                        {660, 160}, palette::kWarm,
                                                        palette::kWarmShade, "      SPIN NOW", 62);
    ui_kit::Icon(rewarded->transform(), "Video", "square", {-205, ui_kit::kRaise}, {84, 64},
                 {255, 255, 255});
    ui_kit::Label(rewarded->transform(), "Play", {-201, ui_kit::kRaise}, {60, 60}, "\u25B6", 40,
                  palette::kWarmShade);

    // Centred at (470, 740) and 120 wide, it reaches x = 530 and y = 800, so it overhangs the
    // card's corner, at (520, 790), by 10 each way.
    auto* close =
        ui_kit::LabelButton<DefaultButton>(card, "CloseButton", {470, 740}, {120, 120},
                                           palette::kDanger, palette::kDangerShade, "X", 60);

    popup->conf1 =
        Confetti(card, "Confetti1", {-300, 560}, {10, 10}, ConfettiBurst::Kind::Burst, 24);
    popup->conf2 =
        Confetti(card, "Confetti2", {300, 560}, {10, 10}, ConfettiBurst::Kind::Burst, 24);
    // Hangs on the root and not the card, at full screen size, while the two bursts above start
    // from small 10 x 10 areas on the card.
    popup->fullScreenConfetti = Confetti(frame.root->transform(), "FullScreenConfetti", {0, 0},
                                         {1080, 1920}, ConfettiBurst::Kind::Shower, 60);

    auto* group = frame.root->AddComponent<FreespinButtonHandlerPopup>();
    group->slotMachine = machine;
    group->timerText = timerText;
    group->normalButton = normal;
    group->rewardedButton = rewarded;
    group->timerGroup = timerGroup;
    group->closeButton = platform::RectTransform::Of(close->gameObject());
    group->handleButton = lever;
    // The popup asks this group whether the free spin is due; without it OnSpinButtonClicked()
    // ignores each tap.
    popup->button = group;

    platform::Ref<FreespinPopup> self(popup);
    // One handler serves both the button and the lever, so pulling the lever passes the same guard
    // and due check.
    auto spin = [self] {
        if (FreespinPopup* p = self.Get())
            p->OnSpinButtonClicked();
    };
    normal->OnPointerClickEvent().Connect(spin).BindTo(*normal);
    lever->OnPointerClickEvent().Connect(spin).BindTo(*lever);
    rewarded->OnPointerClickEvent()
        .Connect([self] {
            if (FreespinPopup* p = self.Get())
                p->OnRewardedSpinButtonClicked();
        })
        .BindTo(*rewarded);
    close->OnPointerClickEvent()
        .Connect([self] {
            if (FreespinPopup* p = self.Get())
                p->Disappear();
        })
        .BindTo(*close);
    return frame.root;
}

}  // namespace

PanelTemplate FreespinPopupView::Template() {
    return PanelTemplate::Of<FreespinPopup>({"FreespinPopup", Build});
}

}  // namespace game
