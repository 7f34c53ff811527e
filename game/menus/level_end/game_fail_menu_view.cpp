#include "game/menus/level_end/game_fail_menu_view.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/menus/common/menu_frame.h"
#include "game/menus/level_end/game_fail_menu.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"

namespace game {

namespace palette = ui_palette;

GameFailMenu* GameFailMenuView::Build(platform::Transform* canvas) {
    MenuFrame frame = menu_frame_detail::BuildFrame(canvas, "GameFailMenu");
    platform::Transform* root = frame.root->transform();
    scene_view::Picture(scene_view::Stretched("Background", root), palette::kScreen)
        ->SetRaycastTarget(true);
    frame.root->transform()->GetChild(1)->SetAsFirstSibling();
    ui_kit::Icon(root, "Glow", "glow", {0, 250}, {1200, 1100}, palette::kScreenGlow);
    ui_kit::Icon(root, "Ring", "ring", {0, 330}, {360, 360}, {70, 76, 140});
    ui_kit::Icon(root, "Star", "star", {0, 330}, {200, 200}, palette::kGold);
    ui_kit::RoundedBox(root, "Banner", {0, 60}, {860, 160}, palette::kAction);
    platform::Text* header =
        ui_kit::Label(root, "Header", {0, 66}, {820, 140}, "Level Complete!", 76, palette::kText);
    ui_kit::RoundedBox(root, "ScoreChip", {0, -140}, {520, 120}, palette::kBar);
    platform::Text* score =
        ui_kit::Label(root, "Score", {0, -140}, {500, 110}, "Score 0", 60, palette::kGold);
    auto* next =
        ui_kit::LabelButton<DefaultButton>(root, "ContinueButton", {0, -460}, {640, 200},
                                           palette::kPlay, palette::kPlayShade, "Continue", 80);
    GameFailMenu* menu = BasePanel::AddTo<GameFailMenu>(frame.root);
    menu_frame_detail::Finish(frame, menu);
    menu->headerText = header;
    menu->scoreText = score;
    menu->continueButton = next;
    return menu;
}

}  // namespace game
