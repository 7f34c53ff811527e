#include "game/menus/home/home_menu_view.h"

#include "game/gameplay/saga/saga_road_view.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/gameplay/mode_switch/endless_toggle_view.h"
#include "game/menus/common/level_indicator_handler.h"
#include "game/menus/common/menu_frame.h"
#include "game/menus/common/run_links.h"
#include "game/menus/common/settings_button_handler.h"
#include "game/menus/home/home_menu.h"
#include "game/menus/home/play_button_handler.h"
#include "game/menus/home/play_with_shield_button_handler.h"
#include "game/menus/home/skip_button_handler.h"
#include "game/meta/economy/currency_counter_view.h"
#include "game/meta/economy/key_panel_handler.h"
#include "game/meta/feature_buttons/feature_buttons_view.h"
#include "game/meta/piggy_bank/piggy_bank_view.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"

namespace game {

namespace palette = ui_palette;
using scene_view::Element;
using scene_view::Picture;
using scene_view::Stretched;

constexpr float kRoadY = 400;
constexpr float kRoadHeight = 500;

HomeMenu* HomeMenuView::Build(platform::Transform* canvas) {
    MenuFrame frame;
    platform::RectTransform* background = nullptr;
    {
        // The background first, so everything else draws over it.
        frame.root = Stretched("HomeMenu", canvas)->gameObject();
        background = Stretched("Background", frame.root->transform());
    }
    platform::Transform* root = frame.root->transform();
    Picture(background, palette::kScreen)->SetRaycastTarget(true);
    ui_kit::Icon(root, "GlowTop", "glow", {0, 520}, {1300, 1000}, palette::kScreenGlow);

    // The level road in the middle, between the feature columns: done levels below, the
    // one being played glowing, the ones ahead locked above.
    SagaMapManager* road = SagaRoadView::Build(root, {0, kRoadY}, {440, kRoadHeight});
    // Brings the level being played back into view once the road was scrolled away from it.
    platform::Text* jumpArrow = nullptr;
    auto* jump = ui_kit::LabelButton<DefaultButton>(
        root, "JumpButton", {262, kRoadY - kRoadHeight / 2 + 60}, {110, 110}, palette::kAction,
        palette::kActionShade, "\u25BC", 52, &jumpArrow);

    // The play button names the level; in endless mode the best score shows here.
    platform::Text* best =
        ui_kit::Label(root, "BestScore", {0, 95}, {600, 60}, "", 44, palette::kGold, false);
    best->gameObject()->AddComponent<LevelIndicatorHandler>()->text = best;

    // The meta features, in two columns either side of the road.
    FeatureButtonsView::BuildHomeColumns(root, 420, 520, 215);
    // The piggy bank up by the settings button, clear of the columns and the offers.
    PiggyBankView::BuildMetaButton(root, {230, 690});

    platform::Text* playText = nullptr;
    auto* play = ui_kit::LabelButton<DefaultButton>(root, "PlayButton", {0, -200}, {560, 230},
                                                    palette::kPlay, palette::kPlayShade, "PLAY", 92,
                                                    &playText);
    platform::Text* playWithShieldText = nullptr;
    auto* playWithShield = ui_kit::LabelButton<DefaultButton>(
        root, "PlayWithShieldButton", {0, -480}, {700, 150}, palette::kWarm, palette::kWarmShade,
        "     Play with Shield", 50, &playWithShieldText);
    // The shield, with the player's skin on a badge at its foot.
    ui_kit::Icon(playWithShield->transform(), "Shield", "shield", {-250, ui_kit::kRaise}, {90, 90},
                 {255, 255, 255});
    auto* shieldLook = playWithShield->gameObject()->AddComponent<PlayWithShieldButtonHandler>();
    shieldLook->playerImage =
        SkinImage::Create(playWithShield->transform(), "Skin", {-205, ui_kit::kRaise - 30}, 56);
    shieldLook->messageTmp = playWithShieldText;

    // The home shield offer: a round badge beside the play button.
    auto* shield = ui_kit::IconButton<DefaultButton>(
        root, "ShieldButton", {-420, -200}, 150, palette::kAction, palette::kActionShade, "shield");
    ui_kit::RoundedBox(shield->transform(), "Tag", {0, -92}, {150, 52}, palette::kWarm);
    ui_kit::Label(shield->transform(), "TagText", {0, -92}, {140, 46}, "FREE", 32, {255, 255, 255});

    // The level-skip offer across from the shield badge, shown after enough failed tries.
    // The button slides within its slot, so the slot holds the place.
    platform::RectTransform* skipSlot = Element("SkipSlot", root, {420, -217}, {150, 150});
    auto* skip =
        ui_kit::IconButton<DefaultButton>(skipSlot->transform(), "SkipButton", {0, 17}, 150,
                                          palette::kWarm, palette::kWarmShade, "ticket");
    ui_kit::RoundedBox(skip->transform(), "Tag", {0, -92}, {150, 52}, palette::kPlay);
    ui_kit::Label(skip->transform(), "TagText", {0, -92}, {140, 46}, "SKIP", 32, {255, 255, 255});
    frame.root->AddComponent<SkipButtonHandler>()->skipButton = skip;
    play->gameObject()->AddComponent<PlayButtonHandler>()->skipButton = skip->gameObject();

    auto* settings =
        ui_kit::LabelButton<DefaultButton>(root, "SettingsButton", {410, 700}, {140, 140},
                                           palette::kAction, palette::kActionShade, "\u2699", 80);
    settings->gameObject()->AddComponent<SettingsButtonHandler>();

    frame.topBar = Element("TopBar", root, {-80, 860}, {880, 120});
    // The mode switch, across from the settings button; hidden below its unlock level.
    EndlessToggleView::Build(root, {-370, 700}, {300, 104});
    ui_kit::Label(root, "Hint", {0, -720}, {900, 60}, "Tap anywhere to play", 40, palette::kTextDim,
                  false);

    HomeMenu* menu = BasePanel::AddTo<HomeMenu>(frame.root);
    menu_frame_detail::Finish(frame, menu);
    KeyPanelHandler::SetFeatureGate(
        [](std::string_view feature) { return RunLinks::IsFeatureUnlocked(feature); });
    BuildCurrencyBar(frame.topBar, menu->panels);
    menu->backgroundButton = BaseButton::AddTo<DefaultButton>(background->gameObject());
    menu->playButton = play;
    menu->playButtonText = playText;
    menu->playWithShieldButton = playWithShield;
    menu->shieldButton = shield;
    menu->topBar = frame.topBar;
    menu->sagaMap = road;
    menu->jumpButton = jump;
    menu->jumpArrow = jumpArrow;
    return menu;
}

}  // namespace game
