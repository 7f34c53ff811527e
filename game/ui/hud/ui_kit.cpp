/*
 * Assembles the basic widgets from an element with a rectangle and a graphic on top. The button
 * templates in the header build on these: ButtonFace makes two stacked images, a label or icon is
 * added over them, and Finish attaches the button to the lower image.
 */
#include "game/ui/hud/ui_kit.h"

#include "game/foundation/scenes/scene_view_parts.h"

namespace game::ui_kit {

using scene_view::Element;

platform::Text* Label(platform::Transform* parent, const char* name, platform::Vector2 position,
                      platform::Vector2 size, const std::string& text, float fontSize,
                      platform::Color32 colour, bool bold) {
    platform::RectTransform* rect = Element(name, parent, position, size);
    auto* label = rect->gameObject()->AddComponent<platform::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetFontStyle(bold ? platform::FontStyle::Bold : platform::FontStyle::Normal);
    label->SetColor(colour.ToColor());
    label->SetAlignment(platform::HorizontalAlignment::Center, platform::VerticalAlignment::Middle);
    // LabelButton lays this text over the face, where it would otherwise take the button's taps.
    label->SetRaycastTarget(false);
    return label;
}

platform::Image* RoundedBox(platform::Transform* parent, const char* name,
                            platform::Vector2 position, platform::Vector2 size,
                            platform::Color32 colour) {
    platform::Image* image =
        scene_view::Picture(Element(name, parent, position, size), colour, "rounded_box");
    image->SetType(platform::Image::Type::Sliced);
    return image;
}

platform::Image* Icon(platform::Transform* parent, const char* name, const char* sprite,
                      platform::Vector2 position, platform::Vector2 size,
                      platform::Color32 colour) {
    platform::Image* image =
        scene_view::Picture(Element(name, parent, position, size), colour, sprite);
    // The sprite is fitted into the box, so a square one in a 200 x 100 box is drawn 100 x 100.
    image->SetPreserveAspect(true);
    return image;
}

platform::Image* ButtonFace(platform::Transform* parent, const char* name,
                            platform::Vector2 position, platform::Vector2 size,
                            platform::Color32 colour, platform::Color32 shade, const char* sprite) {
    platform::Image* base =
        scene_view::Picture(Element(name, parent, position, size), shade, sprite);
    // Same size as the base but kRaise higher, which leaves an 8 unit strip of shade showing at
    // the bottom. It must stay the first child, because Finish takes child 0 as the graphic to
    // tint.
    platform::Image* top =
        scene_view::Picture(Element("Top", base->transform(), {0, kRaise}, size), colour, sprite);
    // Compares the text; comparing the bare pointers would depend on where the literals are
    // stored. Shapes such as "circle" have no corners to keep and are drawn whole.
    const bool sliced = std::string_view(sprite) == "rounded_box";
    for (platform::Image* image : {base, top})
        image->SetType(sliced ? platform::Image::Type::Sliced : platform::Image::Type::Simple);
    base->SetRaycastTarget(true);
    return base;
}

}  // namespace game::ui_kit
