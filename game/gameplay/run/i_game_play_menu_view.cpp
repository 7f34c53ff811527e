/*
 * Keeps one non-owning menu pointer per world; it reads as null until a view registers.
 */
#include "game/gameplay/run/i_game_play_menu_view.h"

#include "game/foundation/services/world_static.h"

namespace game {
namespace {
struct MenuViewSlot {
    IGamePlayMenuView* view = nullptr;
};
}  // namespace

IGamePlayMenuView* IGamePlayMenuView::Current() {
    MenuViewSlot* slot = WorldStatic<MenuViewSlot>::TryGet();
    return slot ? slot->view : nullptr;
}

void IGamePlayMenuView::Register(IGamePlayMenuView* view) {
    WorldStatic<MenuViewSlot>::Get().view = view;
}

void IGamePlayMenuView::Unregister(IGamePlayMenuView* view) {
    // Clears the slot only if it still holds this view, so a late leaver cannot remove its
    // successor.
    if (MenuViewSlot* slot = WorldStatic<MenuViewSlot>::TryGet(); slot && slot->view == view)
        slot->view = nullptr;
}

}  // namespace game
