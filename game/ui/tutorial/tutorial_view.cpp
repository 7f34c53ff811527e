/*
 * Builds the object trees of the tutorial hints in code. TutorialView::All lists one template per
 * hint type, each holding a lambda that calls BuildHand or BuildText when an object is wanted.
 * Both builders put the hint component on the root and store the child parts in its fields,
 * through which the hint's own code reaches them.
 */
#include "game/ui/tutorial/tutorial_view.h"

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"
#include "game/ui/tutorial/hand_tutorials.h"
#include "game/ui/tutorial/text_tutorial.h"
#include "platform/ui/canvas_group.h"

namespace game {
namespace {

namespace palette = ui_palette;
using scene_view::Element;

// The bubble with its text, hidden until a text is set.
void Bubble(BaseHandTutorial* hint, platform::Transform* root, platform::Vector2 at) {
    platform::Image* bubble = ui_kit::RoundedBox(root, "TextArea", at, {420, 110}, palette::kCard);
    hint->textArea = bubble;
    hint->textElement =
        ui_kit::Label(bubble->transform(), "Text", {0, 0}, {400, 90}, "", 44, palette::kText);
    bubble->gameObject()->SetActive(false);
}

template <class T>
platform::GameObject* BuildHand(const char* name) {
    platform::RectTransform* rect = Element(name, nullptr, {0, 0}, {260, 260});
    platform::GameObject* go = rect->gameObject();
    T* hint = BasePanel::AddTo<T>(go);
    // Fully transparent from the start, so the hint cannot be seen before it fades in. The group
    // is used unchecked, so it must be on the object by now.
    go->GetComponent<platform::CanvasGroup>()->SetAlpha(0);
    platform::RectTransform* container =
        Element("HandContainer", go->transform(), {0, 0}, {160, 160});
    // The press scales this container, so shadow, hand and nail shrink together while the bubble,
    // a child of the root, keeps its size.
    hint->handContainer = container;
    // Decided at compile time, because circleImage need not exist in the other hint types this
    // template is built for.
    if constexpr (std::is_same_v<T, TapAndHoldHandTutorial>) {
        platform::Image* circle =
            ui_kit::Icon(container->transform(), "Circle", "ring", {0, 0}, {0, 0}, palette::kGold);
        circle->SetPreserveAspect(false);
        hint->circleImage = circle;
    }
    // Made before the hand, which covers it except for the rim left by the shift of 10 to the left
    // and down.
    hint->shadowImage = ui_kit::Icon(container->transform(), "Shadow", "circle", {-10, -10},
                                     {110, 110}, {0, 0, 0, 255});
    hint->handImage = ui_kit::Icon(container->transform(), "Hand", "circle", {0, 0}, {110, 110},
                                   {255, 255, 255, 255});
    ui_kit::Icon(hint->handImage->transform(), "Nail", "circle", {0, 0}, {50, 50},
                 palette::kAction);
    // Centred 150 down and 110 high, the bubble begins 95 below the middle, clear of the shadow,
    // which ends at 65.
    Bubble(hint, go->transform(), {0, -150});
    return go;
}

template <class T>
platform::GameObject* BuildText(const char* name) {
    platform::RectTransform* rect = Element(name, nullptr, {0, 0}, {900, 160});
    platform::GameObject* go = rect->gameObject();
    T* hint = BasePanel::AddTo<T>(go);
    // A text hint shows no hand, but the shared field still gets an object, an empty one of no
    // size.
    platform::RectTransform* container = Element("HandContainer", go->transform(), {0, 0}, {0, 0});
    hint->handContainer = container;
    // Unlike the bubble of a hand hint, this one is left active.
    platform::Image* bubble =
        ui_kit::RoundedBox(go->transform(), "TextArea", {0, 0}, {820, 140}, palette::kAction);
    hint->textArea = bubble;
    hint->textElement =
        ui_kit::Label(bubble->transform(), "Text", {0, 0}, {780, 120}, "", 60, palette::kText);
    return go;
}

// The lambda keeps the pointer and not a copy of the characters, so the name must outlive the
// template; the literals in All do.
template <class T>
PanelTemplate Hand(const char* name) {
    return PanelTemplate::Of<T>({name, [name] { return BuildHand<T>(name); }});
}
template <class T>
PanelTemplate TextHint(const char* name) {
    return PanelTemplate::Of<T>({name, [name] { return BuildText<T>(name); }});
}

}  // namespace

std::vector<PanelTemplate> TutorialView::All() {
    return {
        Hand<TapHandTutorial>("TapHandTutorial"),
        Hand<TapAndHoldHandTutorial>("TapAndHoldHandTutorial"),
        Hand<SlideHandTutorial>("SlideHandTutorial"),
        Hand<EightSlideHandTutorial>("EightSlideHandTutorial"),
        TextHint<HeaderTextTutorial>("HeaderTextTutorial"),
        TextHint<TextTutorial>("TextTutorial"),
    };
}

}  // namespace game
