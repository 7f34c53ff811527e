// The frame of a full-screen menu: a stretched root on the menu canvas that fades in and
// out, hidden until its first appear, with the named top bar where the currency
// counters go.
#pragma once

#include "game/ui/menus/base_menu.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace game {

struct MenuFrame {
    platform::GameObject* root = nullptr;
    platform::RectTransform* topBar = nullptr;
};

namespace menu_frame_detail {
MenuFrame BuildFrame(platform::Transform* canvas, const char* name);
void Finish(const MenuFrame& frame, BaseMenu* menu);
}  // namespace menu_frame_detail

// The menu M on a new frame; its fields are the caller's.
template <class M>
M* BuildMenuFrame(platform::Transform* canvas, const char* name, MenuFrame* frame) {
    *frame = menu_frame_detail::BuildFrame(canvas, name);
    M* menu = BasePanel::AddTo<M>(frame->root);
    menu_frame_detail::Finish(*frame, menu);
    return menu;
}

}  // namespace game
