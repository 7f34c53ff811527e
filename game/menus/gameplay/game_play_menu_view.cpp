#include "game/menus/gameplay/game_play_menu_view.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/foundation/services/kesto.h"
#include "game/gameplay/game_state/game_service.h"
#include "game/menus/common/menu_frame.h"
#include "game/menus/gameplay/game_play_menu.h"
#include "game/meta/economy/currency_counter_view.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"
#include "game/ui/panels/base_panel_extension.h"
#include "game/ui/panels/scale_panel_extension.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace game {

namespace palette = ui_palette;
using scene_view::Element;

namespace {

// The in-run shield offer: a badge that scales in at the bottom of the screen.
BasePanel* BuildShieldOffer(platform::Transform* root) {
    platform::RectTransform* rect =
        Element("ShieldOffer", root, {360, GamePlayMenuView::kShieldOfferY}, {220, 260});
    platform::GameObject* go = rect->gameObject();
    auto* scale = BasePanelExtension::AddTo<ScalePanelExtension>(go);
    scale->appearEase = platform::Ease::OutBack;
    auto* shield = ui_kit::IconButton<DefaultButton>(go->transform(), "ShieldButton", {0, 30}, 180,
                                                     palette::kWarm, palette::kWarmShade, "shield");
    (void)shield;
    ui_kit::RoundedBox(go->transform(), "Tag", {0, -85}, {200, 60}, palette::kPlay);
    ui_kit::Label(go->transform(), "TagText", {0, -85}, {190, 54}, "SHIELD", 34, {255, 255, 255});
    BasePanel* panel = BasePanel::AddTo<BasePanel>(go);
    go->GetComponent<platform::Canvas>()->SetEnabled(false);
    return panel;
}

}  // namespace

GamePlayMenu* GamePlayMenuView::Build(platform::Transform* canvas) {
    MenuFrame frame = menu_frame_detail::BuildFrame(canvas, "GamePlayMenu");
    platform::Transform* root = frame.root->transform();

    auto* pause =
        ui_kit::LabelButton<DefaultButton>(root, "PauseButton", {-430, 700}, {130, 130},
                                           palette::kAction, palette::kActionShade, "II", 60);
    pause->OnPointerClickEvent().Add([] {
        if (platform::Ref<GameService> game = Kesto::GetService<GameService>())
            game->PauseGame();
    });
    platform::RectTransform* progress = Element("ProgressBar", root, {0, 560}, {961, 64});
    platform::RectTransform* fever = Element("FeverBar", root, {0, 560}, {961, 64});

    GamePlayMenu* menu = BasePanel::AddTo<GamePlayMenu>(frame.root);
    menu_frame_detail::Finish(frame, menu);
    BuildRunCurrencyColumn(root, menu->panels);
    menu->progressBarAnchor = progress;
    menu->feverBarAnchor = fever;
    menu->shieldButton = BuildShieldOffer(root);
    menu->topBar = frame.topBar;
    return menu;
}

}  // namespace game
