/*
 * Builds the target prefabs from code and sets up the pool object that serves them. Standard and
 * Breakable each return a name with a factory lambda; nothing is created until that lambda runs. A
 * factory makes the root first, hangs the arc, key and letter under it as children, then adds the
 * target component and hands it those parts through SetParts. Breakable targets also get two
 * particle bursts, a health value and a skin. Drawing order is stacked upwards from kTargetOrder,
 * so the parts of one target overlap in a fixed way.
 */
#include "game/gameplay/targets/targets_view.h"

#include <string>

#include "game/foundation/services/service_dependencies.h"
#include "game/gameplay/letters/clickable_key.h"
#include "game/gameplay/letters/clickable_letter.h"
#include "game/gameplay/targets/breakable_skin_set.h"
#include "game/gameplay/targets/target_area.h"
#include "game/gameplay/targets/target_breakable.h"
#include "game/gameplay/targets/target_pool_service.h"
#include "game/gameplay/targets/target_standard.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/polygon_collider2d.h"
#include "platform/render/font.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/world_text.h"

namespace game {
namespace {

using platform::GameObject;

// Makes the visible arc together with the trigger that has the same outline. The returned
// component is also how the factories reach the arc's renderer and collider later.
TargetArea* BuildArea(GameObject* root) {
    GameObject* go = GameObject::Create("Area", root->transform());
    auto* view = go->AddComponent<platform::SpriteRenderer>();
    view->SetSprite(platform::SpriteAtlas::Get("arc_45"));
    view->SetSortingOrder(TargetsView::kTargetOrder);
    auto* collider = go->AddComponent<platform::PolygonCollider2D>();
    collider->SetIsTrigger(true);
    // The outline is read from the sprite held by the renderer, so SetSprite has to come first.
    // Another arc sprite brings its own collider shape with it, with no points to edit here.
    collider->SetPoints(view->sprite()->GetPhysicsShape(0));
    return go->AddComponent<TargetArea>();
}

// Makes the key as a disc with an icon on top, both children of one object that holds the collider
// and the script. It is built for each target and starts inactive, so a target shows no key until
// something activates it.
ClickableKey* BuildKey(GameObject* root) {
    GameObject* go = GameObject::Create("Key", root->transform());
    go->transform()->SetLocalPosition({0, TargetsView::kRingMiddle, 0});
    // This scale applies to the whole key: disc, icon and collider shrink together. The icon's own
    // 0.8 multiplies with it, giving 0.8 * 0.42 = 0.336 of its sprite size.
    go->transform()->SetLocalScale({0.42f, 0.42f, 1});
    auto* badge = GameObject::Create("Badge", go->transform());
    auto* disc = badge->AddComponent<platform::SpriteRenderer>();
    disc->SetSprite(platform::SpriteAtlas::Get("circle"));
    disc->SetColor({1.0f, 0.84f, 0.25f, 1});
    disc->SetSortingOrder(TargetsView::kTargetOrder + 1);
    auto* icon = GameObject::Create("Icon", go->transform());
    icon->transform()->SetLocalScale({0.8f, 0.8f, 1});
    auto* sprite = icon->AddComponent<platform::SpriteRenderer>();
    sprite->SetSprite(platform::SpriteAtlas::Get("key"));
    sprite->SetColor({0.45f, 0.27f, 0.05f, 1});
    sprite->SetSortingOrder(TargetsView::kTargetOrder + 2);
    // No radius is set here, unlike the letter's collider; the parent's 0.42 scale still applies
    // to it.
    go->AddComponent<platform::CircleCollider2D>()->SetIsTrigger(true);
    auto* key = go->AddComponent<ClickableKey>();
    go->SetActive(false);
    return key;
}

// Makes the letter bubble in the same two layers as the key, but scales only the badge. The text
// and the collider sit outside that scale, so the font size and the radius below are in the
// target's own units.
ClickableLetter* BuildLetter(GameObject* root) {
    GameObject* go = GameObject::Create("Letter", root->transform());
    go->transform()->SetLocalPosition({0, TargetsView::kRingMiddle, 0});
    auto* badge = GameObject::Create("Badge", go->transform());
    badge->transform()->SetLocalScale({0.46f, 0.46f, 1});
    auto* disc = badge->AddComponent<platform::SpriteRenderer>();
    disc->SetSprite(platform::SpriteAtlas::Get("circle"));
    disc->SetColor({1, 1, 1, 1});
    disc->SetSortingOrder(TargetsView::kTargetOrder + 1);
    auto* label = GameObject::Create("Text", go->transform());
    auto* text = label->AddComponent<platform::WorldText>();
    text->SetFontSize(0.34f);
    text->SetFontStyle(platform::FontStyle::Bold);
    text->SetColor({0.36f, 0.2f, 0.62f, 1});
    text->SetHorizontalAlignment(platform::HorizontalAlignment::Center);
    text->SetVerticalAlignment(platform::VerticalAlignment::Middle);
    text->SetSortingOrder(TargetsView::kTargetOrder + 2);
    auto* collider = go->AddComponent<platform::CircleCollider2D>();
    collider->SetIsTrigger(true);
    // Half of the badge's 0.46 scale; change the two together, or the clickable circle and the
    // drawn disc drift apart.
    collider->SetRadius(0.23f);
    auto* letter = go->AddComponent<ClickableLetter>();
    // The script gets direct pointers to its text and badge, so renaming the child objects doesn't
    // break these links.
    letter->letterText = text;
    letter->bubble = badge;
    go->SetActive(false);
    return letter;
}

// Makes a one-shot particle effect at the ring's middle, drawn above the key and letter. The
// caller varies only the number of pieces and their speed. Before gravity, a piece travels about
// speed * lifetime: 1.6 * 0.5 = 0.8 units for the crack and 3.2 * 0.5 = 1.6 for the shatter.
platform::ParticleSystem* BuildBurst(GameObject* root, const char* name, int count, float speed) {
    GameObject* go = GameObject::Create(name, root->transform());
    go->transform()->SetLocalPosition({0, TargetsView::kRingMiddle, 0});
    auto* particles = go->AddComponent<platform::ParticleSystem>();
    particles->SetSprite(platform::SpriteAtlas::Get("square"));
    particles->SetSortingOrder(TargetsView::kTargetOrder + 3);
    auto& s = particles->settings();
    s.duration = 0.4f;
    s.startLifetime = 0.5f;
    s.startSpeed = speed;
    s.startSize = 0.12f;
    s.startSizeRandom = 0.4f;
    s.gravityModifier = 0.3f;
    // One burst at time 0 releases all the pieces together.
    s.bursts = {{0, count}};
    s.shapeRadius = 0.2f;
    return particles;
}

// Gives the suffix of the template and object names, such as "TargetBreakableIce". With no default
// case, a compiler that checks switches can point out a newly added kind; a value outside the
// listed kinds falls through to "Unknown".
const char* KindName(BreakableType kind) {
    switch (kind) {
        case BreakableType::Ice:
            return "Ice";
        case BreakableType::Wood:
            return "Wood";
        case BreakableType::Stone:
            return "Stone";
        case BreakableType::Iron:
            return "Iron";
    }
    return "Unknown";
}

}  // namespace

platform::Template TargetsView::Standard() {
    return {"TargetStandard", [] {
                GameObject* root = GameObject::Create("TargetStandard");
                TargetArea* area = BuildArea(root);
                ClickableKey* key = BuildKey(root);
                ClickableLetter* letter = BuildLetter(root);
                auto* target = root->AddComponent<TargetStandard>();
                target->SetParts(area->SpriteView(), area, key, letter);
                return root;
            }};
}

platform::Template TargetsView::Breakable(BreakableType kind) {
    std::string name = std::string("TargetBreakable") + KindName(kind);
    // The lambda runs after this function has returned, so kind and name are captured by value; a
    // reference to either would dangle.
    return {name, [kind, name] {
                GameObject* root = GameObject::Create(name);
                TargetArea* area = BuildArea(root);
                ClickableKey* key = BuildKey(root);
                ClickableLetter* letter = BuildLetter(root);
                platform::ParticleSystem* crack = BuildBurst(root, "Crack", 8, 1.6f);
                platform::ParticleSystem* shatter = BuildBurst(root, "Shatter", 26, 3.2f);
                auto* target = root->AddComponent<TargetBreakable>();
                target->SetParts(area->SpriteView(), area, key, letter);
                // The numeric value of the enumerator is the health, so renumbering or reordering
                // BreakableType changes how tough each kind is.
                target->SetHealth(static_cast<int>(kind));
                // The arc's collider goes along with the skin and the effects, so the target holds
                // both the look and the shape of its arc.
                target->SetLooks(BreakableSkinSet::ForKind(kind), shatter, crack,
                                 area->PolygonCollider());
                return root;
            }};
}

// Creates the pool under kTargetPoolName and returns nothing. The service receives its
// dependencies before its templates are set up; keep that order.
void TargetsView::BuildPool(const ServiceDependencies& dependencies) {
    GameObject* pool = GameObject::Create(kTargetPoolName);
    auto* service = pool->AddComponent<TargetPoolService>();
    service->InjectDependencies(dependencies);
    service->UseDefaultTemplates();
}

}  // namespace game
