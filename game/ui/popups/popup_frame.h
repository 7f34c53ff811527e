// The frame every popup template is built in: a full-screen root with the dimmed
// backdrop (a button when the popup closes on a backdrop tap), a rounded card that
// scales in over the fade, and the card's title.
#pragma once

#include <string>

#include "game/ui/popups/base_popup.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace game {

struct PopupFrame {
    platform::GameObject* root = nullptr;
    platform::RectTransform* card = nullptr;  // nullptr for a frame without a card
    platform::Text* title = nullptr;
    BasePopup* popup = nullptr;
};

struct PopupFrameStyle {
    platform::Vector2 cardSize{860, 900};
    std::string title;
    bool closesOnBackdrop = true;
    bool dimmed = true;  // a transparent backdrop still takes the taps
    bool withCard = true;
    float appearSeconds = 0.25f;
};

// Builds the frame with a popup of type P on its root; P's fields are the caller's.
template <class P>
PopupFrame BuildPopupFrame(const char* name, const PopupFrameStyle& style);

namespace popup_frame_detail {
PopupFrame BuildFrame(const char* name, const PopupFrameStyle& style);
void Finish(PopupFrame& frame, BasePopup* popup, const PopupFrameStyle& style);
}  // namespace popup_frame_detail

template <class P>
PopupFrame BuildPopupFrame(const char* name, const PopupFrameStyle& style) {
    PopupFrame frame = popup_frame_detail::BuildFrame(name, style);
    P* popup = BasePanel::AddTo<P>(frame.root);
    popup_frame_detail::Finish(frame, popup, style);
    return frame;
}

}  // namespace game
