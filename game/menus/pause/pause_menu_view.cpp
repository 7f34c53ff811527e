/*
 * Builds the pause screen as a tree of UI objects on the given canvas, then attaches the menu
 * component and hands it the two buttons. Position decides what covers what, so the backdrop goes
 * in first and the card's pieces follow from back to front.
 */
#include "game/menus/pause/pause_menu_view.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/menus/common/menu_frame.h"
#include "game/menus/pause/pause_menu.h"
#include "game/ui/buttons/default_button.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"

namespace game {

namespace palette = ui_palette;

PauseMenu* PauseMenuView::Build(platform::Transform* canvas) {
    MenuFrame frame = menu_frame_detail::BuildFrame(canvas, "PauseMenu");
    platform::Transform* root = frame.root->transform();
    scene_view::Picture(scene_view::Stretched("Cover", root), palette::kBackdrop)
        ->SetRaycastTarget(true);
    // Index 1 is the cover as long as the frame starts with exactly one child; another frame child
    // would make this move the wrong object.
    frame.root->transform()->GetChild(1)->SetAsFirstSibling();  // the cover under the top bar
    // The rim is 16 wider than the card and sits 10 lower, so it shows 8 at either side and 21
    // below.
    ui_kit::RoundedBox(root, "Rim", {0, -10}, {876, 922}, palette::kCardEdge);
    ui_kit::RoundedBox(root, "Card", {0, 0}, {860, 900}, palette::kCard);
    ui_kit::RoundedBox(root, "TitleBand", {0, 440}, {670, 130}, palette::kAction);
    ui_kit::Label(root, "Title", {0, 446}, {640, 110}, "Paused", 70, palette::kText);
    ui_kit::Label(root, "Message", {0, 220}, {740, 80}, "Take a breath.", 46, palette::kTextDim,
                  false);
    auto* resume =
        ui_kit::LabelButton<DefaultButton>(root, "ResumeButton", {0, 20}, {560, 170},
                                           palette::kPlay, palette::kPlayShade, "Resume", 70);
    auto* home =
        ui_kit::LabelButton<DefaultButton>(root, "HomeButton", {0, -220}, {560, 150},
                                           palette::kDanger, palette::kDangerShade, "Home", 60);
    PauseMenu* menu = BasePanel::AddTo<PauseMenu>(frame.root);
    menu_frame_detail::Finish(frame, menu);
    // The menu skips an empty button when it starts, so both references have to be set before
    // then.
    menu->resumeButton = resume;
    menu->homeButton = home;
    return menu;
}

}  // namespace game
