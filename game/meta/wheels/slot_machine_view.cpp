/*
 * Builds two widget trees, the cabinet with its reels and the pair of play buttons, and returns
 * the component that drives each. The machine's handler gets its strips, lid, symbol template, row
 * sizes and animator through public fields, and its Initialize runs after all of them are set.
 * From then on the animator carries a play: the Start trigger jolts the body, an event near the
 * end of that clip calls back into the handler, and the spin clip loops until Shaking is false.
 * Pieces are stacked in creation order, backgrounds first, so moving a call also changes what
 * covers what.
 */
#include "game/meta/wheels/slot_machine_view.h"

#include <cmath>
#include <memory>
#include <vector>

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/meta/wheels/sm_dummy.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/core/game_object.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"

namespace game {
namespace {

namespace palette = ui_palette;
using platform::Color32;
using platform::Vector2;
using scene_view::Element;

constexpr Color32 kCabinet{196, 42, 78};
constexpr Color32 kCabinetShade{120, 18, 48};
constexpr Color32 kReelFrame{46, 12, 34};
constexpr Color32 kReelFace{250, 246, 238};
constexpr Color32 kLightOn{255, 236, 150};
constexpr Color32 kLightOff{255, 160, 60};
constexpr float kReelGap = 256;
constexpr float kReelsY = -40;
// The mask inside a drum is 10 narrower and 16 shorter, 216 by 404. Three rows of 130 with gaps of
// 14 need 418, so with one row centred the outer two lose 7 each at the edge.
constexpr Vector2 kWindow{226, 420};

// The lambda makes a fresh symbol each time the template is instantiated. It fills in the dummy's
// image itself, so SMDummy::Setup has no need to look the component up.
platform::Template SymbolTemplate() {
    return {"Symbol", [] {
                platform::GameObject* go = platform::GameObject::Create("Symbol");
                platform::RectTransform::Of(go);
                auto* image = go->AddComponent<platform::Image>();
                image->SetRaycastTarget(false);
                auto* dummy = go->AddComponent<SMDummy>();
                dummy->image = platform::Ref<platform::Image>(image);
                return go;
            }};
}

// Bulbs round the cabinet's edge; every other one lights while the reels spin.
std::vector<platform::Ref<platform::Image>> RimLights(platform::Transform* body) {
    std::vector<platform::Ref<platform::Image>> lights;
    // The halo goes in before its bulb so that it lies behind. The list takes the bulb alone, so
    // the halo keeps its colour while the lights blink.
    auto bulb = [&](Vector2 at) {
        ui_kit::Icon(body, "Glow", "glow", at, {64, 64}, {255, 220, 120, 120});
        lights.emplace_back(ui_kit::Icon(body, "Bulb", "circle", at, {26, 26}, kLightOn));
    };
    // The inset of 30 puts the bulbs on a rectangle reaching 420 to each side and 400 up and down.
    const float halfW = SlotMachineView::kSize.x / 2 - 30,
                halfH = SlotMachineView::kSize.y / 2 - 30;
    // Nine columns, 105 apart, from corner to corner. Each pass appends the top bulb and then the
    // bottom one, and the blinking goes by position in this list.
    for (int i = 0; i <= 8; ++i) {
        const float x = -halfW + 2 * halfW * static_cast<float>(i) / 8;
        bulb({x, halfH});
        bulb({x, -halfH});
    }
    // Starts at 1 and stops before 6 because rows 0 and 6 are the corners, which the loop above
    // has already placed.
    for (int i = 1; i < 6; ++i) {
        const float y = -halfH + 2 * halfH * static_cast<float>(i) / 6;
        bulb({-halfW, y});
        bulb({halfW, y});
    }
    return lights;
}

}  // namespace

SlotMachineHandler* SlotMachineView::Build(platform::Transform* parent, Vector2 position) {
    platform::RectTransform* root = Element("SlotMachine", parent, position, kSize);
    // The first child is what shakes.
    platform::Transform* body = Element("Body", root->transform(), {0, 0}, kSize)->transform();

    ui_kit::RoundedBox(body, "Shadow", {0, -14}, kSize, {20, 10, 30, 150});
    ui_kit::RoundedBox(body, "Rim", {0, 0}, kSize, palette::kGold);
    // 28 smaller than the gold rim in both directions, which leaves a gold border 14 wide all
    // round.
    ui_kit::RoundedBox(body, "Cabinet", {0, 0}, {kSize.x - 28, kSize.y - 28}, kCabinet);
    ui_kit::RoundedBox(body, "Sheen", {0, 250}, {kSize.x - 90, 240}, {255, 255, 255, 26});
    auto lights = RimLights(body);

    // The banner.
    ui_kit::RoundedBox(body, "BannerShade", {0, 282}, {560, 136}, kCabinetShade);
    ui_kit::RoundedBox(body, "Banner", {0, 290}, {540, 120}, {70, 16, 46});
    ui_kit::Label(body, "Title", {0, 292}, {400, 110}, "LUCKY SPIN", 56, palette::kGold);
    ui_kit::Icon(body, "StarLeft", "star", {-228, 292}, {54, 54}, palette::kGold);
    ui_kit::Icon(body, "StarRight", "star", {228, 292}, {54, 54}, palette::kGold);

    // The reels: a dark frame and three drums under masks.
    ui_kit::RoundedBox(body, "ReelFrameRim", {0, kReelsY}, {820, 500}, palette::kGold);
    ui_kit::RoundedBox(body, "ReelFrame", {0, kReelsY}, {800, 480}, kReelFrame);
    std::array<platform::RectTransform*, SlotMachineHandler::kReelCount> screens{};
    for (int i = 0; i < SlotMachineHandler::kReelCount; ++i) {
        // Centres the middle reel on the cabinet: i = 0, 1, 2 gives x = -256, 0, 256. With drums
        // 226 wide, 30 of the dark frame shows between neighbours.
        const float x = kReelGap * static_cast<float>(i - 1);
        ui_kit::RoundedBox(body, "Drum", {x, kReelsY}, kWindow, kReelFace);
        platform::RectTransform* mask =
            Element("Window", body, {x, kReelsY}, {kWindow.x - 10, kWindow.y - 16});
        mask->gameObject()->AddComponent<platform::RectMask>();
        // One row high and centred in the mask, so its resting place is level with the pay line.
        platform::RectTransform* screen =
            Element("Screen", mask->transform(), {0, 0}, {kWindow.x - 10, kRowHeight});
        screens[static_cast<std::size_t>(i)] = screen;
    }
    // The pay line across the middle row, with a pointer at either end.
    ui_kit::RoundedBox(body, "PayLine", {0, kReelsY}, {790, 8}, {255, 212, 70, 170});
    for (float x : {-404.0f, 404.0f})
        ui_kit::RoundedBox(body, "Pointer", {x, kReelsY}, {34, 34}, palette::kGold)
            ->transform()
            ->SetLocalRotation(45);

    // The lid covers the reels until the first play lifts it out of the frame.
    platform::RectTransform* lidMask = Element("LidWindow", body, {0, kReelsY}, {800, 480});
    lidMask->gameObject()->AddComponent<platform::RectMask>();
    platform::Image* lid =
        ui_kit::RoundedBox(lidMask->transform(), "Lid", {0, 0}, {800, 480}, kCabinetShade);
    ui_kit::RoundedBox(lid->transform(), "LidPanel", {0, 0}, {740, 420}, kCabinet);
    ui_kit::Icon(lid->transform(), "LidStar", "star", {0, 40}, {150, 150}, palette::kGold);
    ui_kit::Label(lid->transform(), "LidText", {0, -110}, {600, 90}, "SPIN TO WIN", 60,
                  palette::kText);

    // The tray and the lever.
    ui_kit::RoundedBox(body, "Tray", {0, -350}, {620, 70}, kCabinetShade);
    ui_kit::Label(body, "TrayText", {0, -350}, {600, 60}, "3 IN A ROW WINS", 40, palette::kGold);
    // The lever hangs on the root, not the body, so it stays still during the jolt.
    ui_kit::RoundedBox(root->transform(), "LeverStick", {478, 40}, {22, 260}, {200, 200, 214});
    ui_kit::Icon(root->transform(), "LeverKnob", "circle", {478, 180}, {78, 78}, palette::kDanger);
    ui_kit::Icon(root->transform(), "LeverShine", "circle", {466, 192}, {24, 24},
                 {255, 255, 255, 160});

    auto* handler = root->gameObject()->AddComponent<SlotMachineHandler>();
    handler->Screen1 = platform::Ref<platform::RectTransform>(screens[0]);
    handler->Screen2 = platform::Ref<platform::RectTransform>(screens[1]);
    handler->Screen3 = platform::Ref<platform::RectTransform>(screens[2]);
    handler->lid =
        platform::Ref<platform::RectTransform>(platform::RectTransform::Of(lid->gameObject()));
    // More than the 480 height of the lid and its window, so a lid raised this far is wholly out
    // of view.
    handler->lidOpenHeight = 500;
    handler->DummyObject = SymbolTemplate();
    handler->ElementSpacing = kRowSpacing;
    handler->ElementVerticalSize = kRowHeight;

    // Idle; a short jolt when a play starts (its end lets the reels go); the lights chase
    // while the reels spin.
    auto* anim = root->gameObject()->AddComponent<platform::Animator>();
    platform::Ref<platform::Transform> bodyRef(body);
    anim->AddParameter("Start", platform::Animator::ParameterType::Trigger);
    anim->AddParameter("Shaking", platform::Animator::ParameterType::Bool);
    // Captures the bulb references by value because the animator states run long after Build has
    // returned. Each reference is checked before use. With odd true, bulbs 1, 3, 5 take the lit
    // colour and 0, 2, 4 the dim one; false swaps them.
    auto paint = [lights](bool odd) {
        for (std::size_t i = 0; i < lights.size(); ++i)
            if (lights[i])
                lights[i]->SetColor(((i % 2 == 1) == odd ? kLightOn : kLightOff).ToColor());
    };
    // Here t is the fraction of the clip, so the two halves of the bulbs swap every 0.6 seconds
    // while idle and every 0.15 in Spin.
    anim->AddState({"Idle", 1.2f, true, [paint](float t) { paint(t < 0.5f); }});
    // Half a sine wave: the scale leaves 1, peaks at 1.035 halfway and is back at 1 by the end, so
    // the body does not jump when the state changes.
    anim->AddState({"Start", 0.35f, false, [bodyRef](float t) {
                        if (bodyRef)
                            bodyRef->SetLocalScale({1 + 0.035f * std::sin(t * 3.14159265f),
                                                    1 + 0.035f * std::sin(t * 3.14159265f), 1});
                    }});
    anim->AddState({"Spin", 0.3f, true, [paint](float t) { paint(t < 0.5f); }});
    anim->AddTransition({"Idle", "Start", {{"Start", true}}, false, 1});
    // Has no condition: Start gives way to Spin once its clip has played to the end.
    anim->AddTransition({"Start", "Spin", {}, true, 1});
    // Takes effect as soon as Shaking is false, so the flag has to be true by the time Start ends,
    // or Spin is left at once.
    anim->AddTransition({"Spin", "Idle", {{"Shaking", false}}, false, 1});
    platform::Ref<SlotMachineHandler> handlerRef(handler);
    // Set just short of the clip's end so that it fires before the transition at 1 leaves the
    // state. In a clip of 0.35 seconds that is about 0.347.
    anim->AddEvent("Start", 0.99f, [handlerRef] {
        if (handlerRef)
            handlerRef->AnimationCallback();
    });
    handler->Anim = platform::Ref<platform::Animator>(anim);
    // Stays last, after the strips, lid, template and animator have been assigned.
    handler->Initialize();
    return handler;
}

// Stacks both buttons under one root that carries the controlling component. The upper one spans
// -5 to 165 and the lower one -175 to -45, a gap of 40, inside a root reaching 190 each way.
SlotMachinePlayButton* SlotMachineView::BuildPlayButton(platform::Transform* parent,
                                                        Vector2 position, float cooldownSeconds) {
    platform::RectTransform* root = Element("SlotMachinePlay", parent, position, {620, 380});
    platform::Text* label = nullptr;
    auto* play =
        ui_kit::LabelButton<DefaultButton>(root->transform(), "PlayButton", {0, 80}, {560, 170},
                                           palette::kPlay, palette::kPlayShade, "Play", 76, &label);
    // While it counts down the raised face dims, opaque, so the countdown stays readable.
    // Pointed at the face here: built before it wakes, the UI button would tint the shade.
    if (auto* ui = play->gameObject()->GetComponent<platform::Button>()) {
        // Relies on the raised face being the button's first child; another child order would dim
        // a different picture.
        ui->SetTargetGraphic(
            play->transform()->GetChild(0)->gameObject()->GetComponent<platform::Image>());
        // Edits a copy and sets it back, so the colours of the other button states are kept.
        platform::Selectable::ColorBlock colours = ui->colors();
        colours.disabledColor = {0.62f, 0.66f, 0.7f, 1};
        ui->SetColors(colours);
    }
    platform::Text* againLabel = nullptr;
    auto* again = ui_kit::LabelButton<DefaultButton>(
        root->transform(), "PlayAdButton", {0, -110}, {480, 130}, palette::kWarm,
        palette::kWarmShade, "PLAY NOW", 54, &againLabel);
    // Moves the caption 44 to the right to make room for the video badge, which spans -195 to
    // -125. All three share the height kRaise and so stay in line.
    platform::RectTransform::Of(againLabel->gameObject())
        ->SetAnchoredPosition({44, ui_kit::kRaise});
    ui_kit::Icon(again->transform(), "Video", "square", {-160, ui_kit::kRaise}, {70, 54},
                 {255, 255, 255});
    ui_kit::Label(again->transform(), "Triangle", {-157, ui_kit::kRaise}, {50, 50}, "\u25B6", 34,
                  palette::kWarmShade);

    auto* button = root->gameObject()->AddComponent<SlotMachinePlayButton>();
    button->PlayButton = platform::Ref<BaseButton>(play);
    button->PlayAdButton = platform::Ref<BaseButton>(again);
    // The upper button's own caption doubles as the countdown display.
    button->ButtonText = platform::Ref<platform::Text>(label);
    button->ButtonCooldownInSeconds = cooldownSeconds;
    button->PrizeSprite = "gem";
    return button;
}

}  // namespace game
