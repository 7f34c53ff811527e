/*
 * Lays out the in-run screen and wires its controls. Build makes the frame and the pause button
 * first, then adds the menu component and hands it the references it needs to drive the bars and
 * the shield offer. The offer is assembled by a helper that connects its button to the offer
 * component and leaves it switched off.
 */
#include "game/menus/gameplay/game_play_menu_view.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/foundation/services/kesto.h"
#include "game/gameplay/game_state/game_service.h"
#include "game/gameplay/letters/letter_panel_view.h"
#include "game/menus/common/menu_frame.h"
#include "game/menus/gameplay/game_play_menu.h"
#include "game/menus/gameplay/game_play_shield_button.h"
#include "game/meta/economy/currency_counter_view.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/hud/skin_image.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace game {

namespace palette = ui_palette;
using scene_view::Element;

namespace {

// The in-run shield offer: the shield button inside its draining countdown ring, with the
// offer's words on a tag below. It waits hidden until the menu starts it.
GamePlayShieldButton* BuildShieldOffer(platform::Transform* root) {
    // The 300-high box spans -150 to 150 around its centre. The ring reaches up to 30 + 115 = 145
    // and the tag down to -110 - 30 = -140, so both fit.
    platform::RectTransform* rect =
        Element("ShieldOffer", root, {360, GamePlayMenuView::kShieldOfferY}, {240, 300});
    platform::GameObject* go = rect->gameObject();
    auto* offer = go->AddComponent<GamePlayShieldButton>();
    // Track and countdown share one place and size, so the draining fill uncovers the track
    // beneath it.
    ui_kit::Icon(go->transform(), "Track", "ring", {0, 30}, {230, 230}, palette::kBar);
    platform::Image* fill =
        ui_kit::Icon(go->transform(), "Countdown", "ring", {0, 30}, {230, 230}, palette::kPlay);
    // The fill amount works as a radial wipe only with this type and method; the offer later
    // tweens it from 1 to 0.
    fill->SetType(platform::Image::Type::Filled);
    fill->SetFillMethod(platform::FillMethod::Radial360);
    fill->SetFillAmount(1);
    offer->fillImage = fill;
    offer->fadeToColor = palette::kDanger.ToColor();
    // The 170-wide button inside the 230-wide ring leaves (230 - 170) / 2 = 30 free on each side.
    auto* shield = ui_kit::IconButton<DefaultButton>(go->transform(), "ShieldButton", {0, 30}, 170,
                                                     palette::kWarm, palette::kWarmShade, "shield");
    // The player's skin on a badge at the shield's foot.
    offer->playerImage = SkinImage::Create(go->transform(), "Skin", {52, -18}, 60);
    // The click is bound to the button's life, so the offer is reached through a checked
    // reference.
    platform::Ref<GamePlayShieldButton> ref(offer);
    shield->OnPointerClickEvent()
        .Connect([ref] {
            if (GamePlayShieldButton* o = ref.Get())
                o->OnRewardedClicked();
        })
        .BindTo(*shield);
    ui_kit::RoundedBox(go->transform(), "Tag", {0, -110}, {230, 60}, palette::kPlay);
    // "SHIELD" stays when the run configuration is absent or has an empty message.
    offer->messageTmp = ui_kit::Label(go->transform(), "TagText", {0, -110}, {220, 54}, "SHIELD",
                                      34, {255, 255, 255});
    // Appear switches the object on, and it may decline to.
    go->SetActive(false);
    return offer;
}

}  // namespace

GamePlayMenu* GamePlayMenuView::Build(platform::Transform* canvas) {
    MenuFrame frame = menu_frame_detail::BuildFrame(canvas, "GamePlayMenu");
    platform::Transform* root = frame.root->transform();

    auto* pause =
        ui_kit::LabelButton<DefaultButton>(root, "PauseButton", {-430, 700}, {130, 130},
                                           palette::kAction, palette::kActionShade, "II", 60);
    // The game service is looked up at each click, so the button keeps no reference to it.
    pause->OnPointerClickEvent()
        .Connect([] {
            if (platform::Ref<GameService> game = Kesto::GetService<GameService>())
                game->PauseGame();
        })
        .BindTo(*pause);
    // Both bars take the same rectangle, because the menu shows just one of them, by the mode.
    platform::RectTransform* progress = Element("ProgressBar", root, {0, 560}, {961, 64});
    platform::RectTransform* fever = Element("FeverBar", root, {0, 560}, {961, 64});

    GamePlayMenu* menu = BasePanel::AddTo<GamePlayMenu>(frame.root);
    menu_frame_detail::Finish(frame, menu);
    // Needs the menu to exist already, since the column is given the menu's panel list.
    BuildRunCurrencyColumn(root, menu->panels);
    menu->progressBarAnchor = progress;
    menu->feverBarAnchor = fever;
    menu->shieldButton = BuildShieldOffer(root);
    menu->topBar = frame.topBar;
    LetterPanelView::Build(root);
    return menu;
}

}  // namespace game
