/*
 * Fills the game scene either with a plain placeholder screen or with what the caller's builder
 * makes, and in both cases creates the activation handler's object last.
 */
#include "game/scenes/game_scene_view.h"

#include "game/foundation/scenes/scene_activation_handler.h"
#include "game/foundation/scenes/scene_view_parts.h"
#include "platform/ui/text.h"

namespace game {

void GameSceneView::Build() {
    using namespace scene_view;
    platform::GameObject* placeholder = ScreenCanvas(kPlaceholderName, 0);
    Picture(Stretched("Background", placeholder->transform()), kPlaceholderBackground);
    Picture(Element("Mark", placeholder->transform(), {0, 120}, {260, 260}), kPlaceholderMark,
            "circle");
    platform::RectTransform* label =
        Element("Label", placeholder->transform(), {0, -120}, {960, 90});
    auto* text = label->gameObject()->AddComponent<platform::Text>();
    text->SetText("Game scene");
    text->SetFontSize(56);
    text->SetColor(platform::Color32{236, 236, 244}.ToColor());
    text->SetAlignment(platform::HorizontalAlignment::Center, platform::VerticalAlignment::Middle);
    // The label is there to be read only, so it is kept out of pointer hits.
    text->SetRaycastTarget(false);

    platform::GameObject::Create("SceneActivation")->AddComponent<SceneActivationHandler>();
}

void GameSceneView::Build(const std::function<void()>& content) {
    // An empty function falls back to the placeholder, and the early return keeps that path from
    // adding a second activation handler.
    if (!content) {
        Build();
        return;
    }
    content();
    platform::GameObject::Create("SceneActivation")->AddComponent<SceneActivationHandler>();
}

}  // namespace game
