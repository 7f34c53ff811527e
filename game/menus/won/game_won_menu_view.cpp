/*
 * Lays out the celebration screen on a menu frame: background, glow, stars, banner and title go in
 * first, then the GameWonMenu component is added to the frame's root and Finish ties the two
 * together.
 */
#include "game/menus/won/game_won_menu_view.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/menus/common/menu_frame.h"
#include "game/menus/won/game_won_menu.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"

namespace game {

namespace palette = ui_palette;

GameWonMenu* GameWonMenuView::Build(platform::Transform* canvas) {
    MenuFrame frame = menu_frame_detail::BuildFrame(canvas, "GameWonMenu");
    platform::Transform* root = frame.root->transform();
    scene_view::Picture(scene_view::Stretched("Background", root), palette::kScreen);
    // Sends the root's second child behind its siblings. Index 1 is the background only while
    // BuildFrame leaves exactly one child on the root.
    frame.root->transform()->GetChild(1)->SetAsFirstSibling();
    ui_kit::Icon(root, "Glow", "glow", {0, 150}, {1200, 1200}, palette::kScreenGlow);
    ui_kit::Icon(root, "StarLeft", "star", {-260, 330}, {200, 200}, palette::kGold);
    ui_kit::Icon(root, "StarMiddle", "star", {0, 400}, {280, 280}, palette::kGold);
    ui_kit::Icon(root, "StarRight", "star", {260, 330}, {200, 200}, palette::kGold);
    ui_kit::RoundedBox(root, "Banner", {0, 80}, {860, 170}, palette::kPlay);
    ui_kit::Label(root, "Title", {0, 86}, {820, 150}, "Level Complete!", 84, palette::kText);
    GameWonMenu* menu = BasePanel::AddTo<GameWonMenu>(frame.root);
    menu_frame_detail::Finish(frame, menu);
    return menu;
}

}  // namespace game
