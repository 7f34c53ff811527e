/*
 * Turns a template into a reel symbol. Create instantiates it under the reel, makes sure it has
 * the component, places it among its siblings and passes the sprite name to Setup, which sets the
 * picture and the tint.
 */
#include "game/meta/wheels/sm_dummy.h"

#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/render/color32.h"

namespace game {
namespace {

// Each symbol keeps one colour, so a row of three equal ones reads at a glance.
platform::Color32 SymbolColour(std::string_view sprite) {
    struct Entry {
        std::string_view sprite;
        platform::Color32 colour;
    };
    static constexpr Entry kColours[] = {
        {"gem", {64, 200, 255}},    {"key", {255, 200, 40}},   {"ticket", {255, 132, 60}},
        {"star", {255, 222, 60}},   {"gift", {240, 90, 170}},  {"chest", {196, 126, 60}},
        {"shield", {90, 150, 255}}, {"lock", {150, 156, 186}}, {"wheel", {170, 110, 250}},
        {"circle", {90, 210, 120}}, {"square", {238, 84, 96}}, {"ring", {120, 220, 210}},
    };
    for (const Entry& e : kColours)
        if (e.sprite == sprite)
            return e.colour;
    // A name missing from the table gets white instead of a colour of its own.
    return {255, 255, 255};
}

}  // namespace

SMDummy* SMDummy::Create(const platform::Template& symbolTemplate, const std::string& sprite,
                         platform::Transform* reel, std::optional<int> siblingIndex) {
    platform::GameObject* go = platform::Instantiate(symbolTemplate, reel);
    if (!go)
        return nullptr;
    auto* dummy = go->GetComponent<SMDummy>();
    // Lets a template without the component work too; its image is then still unset and Setup
    // finds it on the same object.
    if (!dummy)
        dummy = go->AddComponent<SMDummy>();
    if (siblingIndex)
        go->transform()->SetSiblingIndex(*siblingIndex);
    dummy->Setup(sprite);
    return dummy;
}

void SMDummy::Setup(const std::string& sprite) {
    // Stored before the image check, so Sprite() reports the name even when there is no picture to
    // show it.
    sprite_ = sprite;
    if (!image)
        image = platform::Ref<platform::Image>(gameObject()->GetComponent<platform::Image>());
    if (!image)
        return;
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
    image->SetColor(SymbolColour(sprite).ToColor());
}

}  // namespace game
