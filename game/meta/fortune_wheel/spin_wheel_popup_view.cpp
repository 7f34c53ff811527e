/*
 * Builds the fortune-wheel popup's object tree in code and offers it as a panel template. The
 * template holds a closure with the skin ids, and running that closure calls Build(). Build()
 * makes the frame, lays out the parts roughly from top to bottom and finally stores references to
 * them in the popup's public fields. The popup works through those fields, so a new part must be
 * both created and assigned here. Parts that belong to one state, such as the loading cover and
 * the countdown, start out hidden.
 */
#include "game/meta/fortune_wheel/spin_wheel_popup_view.h"

#include <utility>

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/meta/fortune_wheel/spin_wheel_popup.h"
#include "game/meta/wheels/picker_wheel_view.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"
#include "game/ui/popups/popup_frame.h"
#include "platform/ui/canvas_group.h"

namespace game {
namespace {

namespace palette = ui_palette;
using platform::Vector2;
using scene_view::Element;

// Reuses a group that is already on the object, so one object doesn't end up with two groups
// controlling its alpha.
platform::CanvasGroup* Group(platform::GameObject* go) {
    auto* group = go->GetComponent<platform::CanvasGroup>();
    return group ? group : go->AddComponent<platform::CanvasGroup>();
}

platform::GameObject* Build(const std::vector<std::string>& skinIds) {
    PopupFrameStyle style;
    // The wheel and its panels stand on the backdrop without the frame's usual card.
    style.withCard = false;
    PopupFrame frame = BuildPopupFrame<SpinWheelPopup>("SpinWheelPopup", style);
    auto* popup = static_cast<SpinWheelPopup*>(frame.popup);
    platform::Transform* root = frame.root->transform();

    // Title ribbon.
    ui_kit::RoundedBox(root, "RibbonShade", {0, 830}, {720, 150}, palette::kWarmShade);
    ui_kit::RoundedBox(root, "Ribbon", {0, 840}, {700, 140}, palette::kWarm);
    ui_kit::Label(root, "Title", {0, 842}, {680, 120}, "FORTUNE WHEEL", 64, palette::kText);
    ui_kit::Label(root, "Subtitle", {0, 728}, {900, 60}, "Spin to win gems, keys and skins!", 42,
                  palette::kTextDim, false);

    // The highlight that lights up behind the wheel while it turns.
    platform::Image* reflector =
        ui_kit::Icon(root, "Reflector", "glow", {0, SpinWheelPopupView::kWheelY}, {1500, 1500},
                     {255, 214, 110, 255});
    // The same gold as above in the 0 to 1 range (214 / 255 is 0.84) but with alpha 0, so the glow
    // is invisible until a spin lights it.
    reflector->SetColor({1, 0.84f, 0.43f, 0});
    PickerWheel* wheel = PickerWheelView::Build(root, {0, SpinWheelPopupView::kWheelY}, skinIds);

    // Tickets held.
    platform::RectTransform* tickets = Element("TicketPanel", root, {0, -412}, {380, 84});
    ui_kit::RoundedBox(tickets->transform(), "Chip", {0, 0}, {380, 84}, palette::kBar);
    ui_kit::Icon(tickets->transform(), "Icon", "ticket", {-132, 0}, {64, 64}, palette::kWarm);
    platform::Text* ticketText = ui_kit::Label(tickets->transform(), "Count", {36, 0}, {250, 70},
                                               "0 Tickets", 44, palette::kText);

    // The spin button and the cover shown while a video is asked for.
    platform::Text* label = nullptr;
    // The label is returned through the last argument, because the popup rewrites its text for
    // each state.
    auto* spin = ui_kit::LabelButton<DefaultButton>(root, "SpinButton", {0, -560}, {620, 170},
                                                    palette::kPlay, palette::kPlayShade,
                                                    "FREE SPIN", 70, &label);
    // Moved right to make room for the icon, which is centred at -210 and reaches from -258 to
    // -162. Both use kRaise, so they sit at the same height.
    label->transform()->SetLocalPosition({50, ui_kit::kRaise, 0});
    // The button's first child is its coloured face; the popup tints this image per state. The
    // index depends on the order in which LabelButton creates its children.
    platform::Transform* top = spin->transform()->GetChild(0);
    platform::Image* icon = ui_kit::Icon(spin->transform(), "Icon", "wheel", {-210, ui_kit::kRaise},
                                         {96, 96}, {255, 255, 255});
    // Has the button's position and size and is built after it, so it covers the button
    // completely.
    platform::RectTransform* loading = Element("Loading", root, {0, -560}, {620, 170});
    ui_kit::RoundedBox(loading->transform(), "Cover", {0, 0}, {620, 170}, {30, 26, 60, 235});
    ui_kit::Icon(loading->transform(), "Ring", "arc_90", {-190, 0}, {90, 90}, palette::kWarm);
    ui_kit::Label(loading->transform(), "Text", {50, 0}, {400, 100}, "Loading...", 52,
                  palette::kText);
    platform::CanvasGroup* loadingGroup = Group(loading->gameObject());
    loadingGroup->SetAlpha(0);
    // An invisible group can still catch taps, so this must be off for them to reach the spin
    // button beneath.
    loadingGroup->SetBlocksRaycasts(false);

    platform::RectTransform* countdown = Element("Countdown", root, {0, -700}, {800, 70});
    platform::Text* next = ui_kit::Label(countdown->transform(), "Text", {0, 0}, {800, 70},
                                         SpinWheelPopup::CountdownText(0), 44, palette::kGold);
    // The free state shows no countdown, so it stays hidden until a state needs it.
    countdown->gameObject()->SetActive(false);

    // Overlaps the spin button's place, since it is shown instead of the button when the wheel has
    // no slices.
    platform::RectTransform* unavailable = Element("Unavailable", root, {0, -520}, {820, 200});
    ui_kit::RoundedBox(unavailable->transform(), "Box", {0, 0}, {820, 200}, palette::kCard);
    ui_kit::Label(unavailable->transform(), "Text", {0, 26}, {760, 70}, "The wheel is resting", 54,
                  palette::kText);
    ui_kit::Label(unavailable->transform(), "Hint", {0, -40}, {760, 60}, "Come back a bit later!",
                  40, palette::kTextDim, false);
    unavailable->gameObject()->SetActive(false);

    // No thanks, under the button; lower when the countdown shows.
    platform::RectTransform* anchorFree = Element("NoThanksFree", root, {0, -730}, {10, 10});
    platform::RectTransform* anchorPaid = Element("NoThanksPaid", root, {0, -820}, {10, 10});
    auto* noThanks =
        ui_kit::LabelButton<DefaultButton>(root, "NoThanks", {0, -730}, {360, 100}, palette::kBar,
                                           palette::kCardEdge, "No thanks", 44);

    // The order is fixed: index 0 is the free place, index 1 the place for the other states.
    popup->m_noThanksButtonPosition = {platform::Ref<platform::Transform>(anchorFree->transform()),
                                       platform::Ref<platform::Transform>(anchorPaid->transform())};
    popup->m_noThanksButton = platform::Ref<BaseButton>(noThanks);
    // Each face is an icon, a label and a colour. The tests compare these labels literally.
    popup->m_freeRewardSprite = {"wheel", "FREE SPIN", palette::kPlay};
    popup->m_ticketRewardSprite = {"ticket", "SPIN", palette::kAction};
    popup->m_paidRewardSprite = {"star", "WATCH & SPIN", palette::kWarm};
    popup->m_pickerWheel = platform::Ref<PickerWheel>(wheel);
    popup->m_spinRewardButton = platform::Ref<BaseButton>(spin);
    // The group lets the button's face, icon and label fade together through one alpha.
    popup->spinButtonGroup = platform::Ref<platform::CanvasGroup>(Group(spin->gameObject()));
    popup->spinButtonTop =
        platform::Ref<platform::Image>(top->gameObject()->GetComponent<platform::Image>());
    popup->spinButtonIcon = platform::Ref<platform::Image>(icon);
    popup->spinButtonLabel = platform::Ref<platform::Text>(label);
    popup->m_loadingButton = platform::Ref<platform::CanvasGroup>(loadingGroup);
    popup->ticketPanel = platform::Ref<platform::CanvasGroup>(Group(tickets->gameObject()));
    popup->reflector = platform::Ref<platform::Image>(reflector);
    popup->m_nextSpinText = platform::Ref<platform::Text>(next);
    popup->m_ticketCountText = platform::Ref<platform::Text>(ticketText);
    popup->countdownGroup = platform::Ref<platform::GameObject>(countdown->gameObject());
    popup->unavailableGroup = platform::Ref<platform::GameObject>(unavailable->gameObject());
    return frame.root;
}

}  // namespace

// The ids are moved into the closure, so the template doesn't depend on the caller's list. Build()
// only reads them, so the closure can run repeatedly with the same ids.
PanelTemplate SpinWheelPopupView::Template(std::vector<std::string> skinIds) {
    return PanelTemplate::Of<SpinWheelPopup>(
        {"SpinWheelPopup", [ids = std::move(skinIds)] { return Build(ids); }});
}

}  // namespace game
