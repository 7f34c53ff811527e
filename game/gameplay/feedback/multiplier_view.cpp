/*
 * Builds the strip as a bar, five slots and a needle, and returns pointers to the slots and the
 * needle. Each slot's box is both its picture and the holder of its trigger collider and
 * Multiplier, while the needle carries a small collider and the MultiplierIndicator, so the
 * reports come from colliders meeting. The needle stays at rest until the caller starts it;
 * listeners should be connected before that to hear the first slot.
 */
#include "game/gameplay/feedback/multiplier_view.h"

#include <fmt/format.h>

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/gameplay/feedback/multiplier.h"
#include "game/gameplay/feedback/multiplier_indicator.h"
#include "game/ui/hud/ui_kit.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace game {

namespace {

// One slot's value and colour. The table runs from left to right and has to keep five entries, as
// Build loops to 5 and takes index 2 as the middle.
struct SlotLook {
    int value;
    platform::Color32 face;
};

// Warmer and brighter towards the big prize in the middle.
constexpr SlotLook kSlots[] = {{2, {66, 132, 255}},
                               {3, {64, 196, 120}},
                               {5, {255, 190, 46}},
                               {3, {64, 196, 120}},
                               {2, {66, 132, 255}}};

}  // namespace

MultiplierView::Strip MultiplierView::Build(platform::Transform* parent,
                                            platform::Vector2 position) {
    Strip strip;
    platform::RectTransform* root =
        scene_view::Element("Multiplier", parent, position, {5 * kSlotWidth + 40, 170});
    ui_kit::RoundedBox(root->transform(), "Bar", {0, 0}, {5 * kSlotWidth + 40, 170},
                       {24, 22, 54, 240});
    for (int i = 0; i < 5; ++i) {
        const SlotLook& look = kSlots[i];
        // Index 2 sits at 0, so the centres are -280, -140, 0, 140 and 280.
        const float x = (static_cast<float>(i) - 2) * kSlotWidth;
        platform::Image* face = ui_kit::RoundedBox(root->transform(), "Slot", {x, 0},
                                                   {kSlotWidth - 12, 130}, look.face);
        platform::GameObject* go = face->gameObject();
        auto* box = go->AddComponent<platform::BoxCollider2D>();
        // The trigger matches the visible face, 128 wide, which leaves a gap of 12 between
        // neighbours.
        box->SetSize({kSlotWidth - 12, 130});
        box->SetIsTrigger(true);
        auto* slot = go->AddComponent<Multiplier>();
        slot->multiplyValue = look.value;
        slot->comboText = ui_kit::Label(go->transform(), "Value", {0, 0}, {kSlotWidth - 20, 110},
                                        fmt::format("x{}", look.value), 58, ui_palette::kText);
        strip.slots.push_back(slot);
    }
    // As a child of the bar, the needle measures its local x from the strip's centre. The first
    // face starts at -344, so from -350 the needle begins outside it and enters it on the way.
    platform::RectTransform* needle =
        scene_view::Element("Needle", root->transform(), {kNeedleStartX, 0}, {24, 210});
    ui_kit::RoundedBox(needle->transform(), "Shade", {3, -4}, {18, 200}, {0, 0, 0, 90});
    ui_kit::RoundedBox(needle->transform(), "Blade", {0, 0}, {16, 200}, {255, 255, 255});
    ui_kit::Icon(needle->transform(), "Knob", "circle", {0, 100}, {40, 40}, {255, 255, 255});
    auto* hit = needle->gameObject()->AddComponent<platform::BoxCollider2D>();
    // Much narrower than the 16-wide blade: 4 units fit into the gap of 12, so the needle leaves
    // one slot before it enters the next.
    hit->SetSize({4, 40});
    strip.needle = needle->gameObject()->AddComponent<MultiplierIndicator>();
    return strip;
}

}  // namespace game
