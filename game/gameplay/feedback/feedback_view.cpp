/*
 * Builds the toast, the text badge and the emoji badge as templates, each a name paired with a
 * lambda that makes the object tree. Every lambda creates a root, hangs a content child under it
 * through Content, puts the visuals under that child, then adds the panel component to the root
 * and hands it pointers to the parts. Texts start empty and the emoji picture starts switched off,
 * so a new object carries no message until something fills it.
 */
#include "game/gameplay/feedback/feedback_view.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/gameplay/feedback/emoji_face.h"
#include "game/gameplay/feedback/emoji_feedback.h"
#include "game/gameplay/feedback/text_feedback.h"
#include "game/gameplay/feedback/toast_feedback.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace game {

namespace {

// Alpha 235 of 255 is about 92% opaque, so a little of the screen shows through the pill.
constexpr platform::Color32 kPill{24, 22, 54, 235};

// The panel object and its animated content child, both centred.
platform::GameObject* Content(platform::GameObject* root, platform::Vector2 size) {
    // Root and content get the same size, so a part at {0, 0} in content is also in the middle of
    // the panel.
    platform::RectTransform::Of(root)->SetSizeDelta(size);
    auto* content = platform::GameObject::Create("Content", root->transform());
    platform::RectTransform::Of(content)->SetSizeDelta(size);
    return content;
}

}  // namespace

platform::Template FeedbackView::ToastTemplate() {
    return {"ToastFeedback", [] {
                auto* root = platform::GameObject::Create("ToastFeedback");
                auto* content = Content(root, {860, 190});
                ui_kit::RoundedBox(content->transform(), "Pill", {0, 0}, {860, 190}, kPill);
                platform::Text* text = ui_kit::Label(content->transform(), "Text", {0, 0},
                                                     {800, 160}, "", 64, ui_palette::kText);
                // With auto sizing the 64 above is only a starting size: the text may shrink to 32
                // or grow to 130 to fit its 800 by 160 box.
                text->SetEnableAutoSizing(true);
                text->SetFontSizeMin(32);
                text->SetFontSizeMax(130);
                auto* toast = BasePanel::AddTo<ToastFeedback>(root);
                toast->content = content->transform();
                toast->notificationTMP = text;
                return root;
            }};
}

platform::Template FeedbackView::TextBadgeTemplate() {
    return {"TextFeedback", [] {
                auto* root = platform::GameObject::Create("TextFeedback");
                auto* content = Content(root, {520, 150});
                ui_kit::RoundedBox(content->transform(), "Badge", {0, 0}, {520, 150},
                                   ui_palette::kWarm);
                // There is no auto sizing here, unlike the toast: the size stays 80, so the text
                // has to be short enough for 480 by 130.
                platform::Text* text = ui_kit::Label(content->transform(), "Text", {0, 0},
                                                     {480, 130}, "", 80, ui_palette::kText);
                auto* badge = BasePanel::AddTo<TextFeedback>(root);
                badge->content = content->transform();
                badge->textLabel = text;
                return root;
            }};
}

platform::Template FeedbackView::EmojiBadgeTemplate() {
    return {
        "EmojiFeedback", [] {
            auto* root = platform::GameObject::Create("EmojiFeedback");
            auto* content = Content(root, {240, 240});
            // A soft halo so the face reads over any screen.
            ui_kit::Icon(content->transform(), "Halo", "glow", {0, 0}, {330, 330},
                         {255, 236, 170, 150});
            platform::Image* image = ui_kit::Icon(content->transform(), "Image", "circle", {0, 0},
                                                  {240, 240}, {255, 255, 255});
            // The circle sprite only serves to create the Image. It is dropped and the image
            // switched off, so the badge starts without a picture over the halo.
            image->SetSprite(nullptr);
            image->SetEnabled(false);
            // The face covers the same 240 square as the picture, so either can fill the badge;
            // the halo, 330 across, stands out 45 units on each side.
            auto* faceRect = scene_view::Element("Face", content->transform(), {0, 0}, {240, 240});
            auto* badge = BasePanel::AddTo<EmojiFeedback>(root);
            badge->content = content->transform();
            badge->image = image;
            badge->face = faceRect->gameObject()->AddComponent<EmojiFace>();
            return root;
        }};
}

}  // namespace game
