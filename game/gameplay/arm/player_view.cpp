/*
 * Assembles the player as a small tree of objects and returns the PlayerController that receives
 * its parts. Arm, hub, disc and hit area all hang from one pivot at the centre, so turning the
 * pivot carries them round together. Sorting orders climb from kArmOrder: arm 24, hub 25, skin 26,
 * shield ring 27, bursts 28. Build sets the starting state, and later changes go through the parts
 * given to SetParts.
 */
#include "game/gameplay/arm/player_view.h"

#include "game/gameplay/arm/player_controller.h"
#include "game/gameplay/arm/skin_sprites.h"
#include "game/gameplay/run/run_palette.h"
#include "game/gameplay/targets/targets_view.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/sprite_renderer.h"

namespace game {
namespace {

using platform::GameObject;

platform::SpriteRenderer* Sprite(GameObject* go, const char* name, platform::Color color,
                                 int order) {
    auto* r = go->AddComponent<platform::SpriteRenderer>();
    r->SetSprite(platform::SpriteAtlas::Get(name));
    r->SetColor(color);
    r->SetSortingOrder(order);
    return r;
}

// The whole `count` leaves in a single burst at time 0, from a circle of 0.12 round the parent.
// Being a child of the disc's visual, the system moves along with it.
platform::ParticleSystem* Burst(GameObject* parent, const char* name, platform::Color color,
                                int count, float speed) {
    GameObject* go = GameObject::Create(name, parent->transform());
    auto* particles = go->AddComponent<platform::ParticleSystem>();
    particles->SetSprite(platform::SpriteAtlas::Get("circle"));
    particles->SetSortingOrder(PlayerView::kArmOrder + 4);
    auto& s = particles->settings();
    s.duration = 0.3f;
    s.startLifetime = 0.35f;
    s.startSpeed = speed;
    s.startSize = 0.09f;
    s.startSizeRandom = 0.5f;
    s.startColor = color;
    s.bursts = {{0, count}};
    s.shapeRadius = 0.12f;
    return particles;
}

// A warm disc with a bright core in its own glow.
SkinLook DefaultLook() {
    const platform::Color32 disc = platform::Color32::FromColor(RunPalette::kPlayer);
    SkinLook look;
    // Layers are listed back to front, as they share one sorting order. Sizes are fractions of the
    // skin's diameter: at 2 * 0.2 = 0.4 units the glow is 1.55 * 0.4 = 0.62 wide and the core
    // 0.18.
    look.layers = {SkinLayer{"glow", {disc.r, disc.g, disc.b, 190}, {1.55f, 1.55f}},
                   SkinLayer{"circle", disc}, SkinLayer{"circle", {255, 255, 235}, {0.45f, 0.45f}}};
    return look;
}

}  // namespace

PlayerController* PlayerView::Build(platform::Transform* parent) {
    GameObject* root = GameObject::Create("Player", parent);
    GameObject* pivot = GameObject::Create("Pivot", root->transform());

    // The arm: a soft beam from the centre to the player.
    GameObject* arm = GameObject::Create("Arm", pivot->transform());
    // The arm's middle lies at half of kRingMiddle and its length is kRingMiddle, so it reaches
    // from the pivot to the disc's centre. Dividing by 0.32 turns a wanted size into a scale for a
    // sprite that wide.
    arm->transform()->SetLocalPosition({0, TargetsView::kRingMiddle * 0.5f, 0});
    arm->transform()->SetLocalScale({0.07f / 0.32f, TargetsView::kRingMiddle / 0.32f, 1});
    Sprite(arm, "square", RunPalette::kArm.WithAlpha(0.55f), kArmOrder);
    GameObject* hub = GameObject::Create("Hub", pivot->transform());
    hub->transform()->SetLocalScale({0.22f / 1.28f, 0.22f / 1.28f, 1});
    Sprite(hub, "circle", RunPalette::kArm, kArmOrder + 1);

    GameObject* visual = GameObject::Create("Visual", pivot->transform());
    visual->transform()->SetLocalPosition({0, TargetsView::kRingMiddle, 0});
    // The template's look until the skin source says which skin is worn.
    GameObject* skin = GameObject::Create("Skin", visual->transform());
    auto* skinSprites = skin->AddComponent<SkinSprites>();
    // Diameter and order come before Show, which reads both while it creates the layers; setting
    // them later leaves existing layers as they are.
    skinSprites->SetDiameter(2 * kPlayerRadius);
    skinSprites->SetSortingOrder(kArmOrder + 2);
    skinSprites->Show(DefaultLook());

    GameObject* shield = GameObject::Create("Shield", visual->transform());
    // The shield starts at zero scale and switched off. The ring's own size sits on the child, so
    // a scale of 1 on this parent brings the ring to full size.
    shield->transform()->SetLocalScale({0, 0, 1});
    GameObject* shieldRing = GameObject::Create("Ring", shield->transform());
    shieldRing->transform()->SetLocalScale({0.7f / 5.12f, 0.7f / 5.12f, 1});
    Sprite(shieldRing, "ring", {0.45f, 0.95f, 1.0f, 0.95f}, kArmOrder + 3);
    shield->SetActive(false);

    // The hit area stays the disc's size: the squeeze of a tap is a look, not a smaller
    // target.
    GameObject* hitbox = GameObject::Create("Hitbox", pivot->transform());
    hitbox->transform()->SetLocalPosition({0, TargetsView::kRingMiddle, 0});
    auto* collider = hitbox->AddComponent<platform::CircleCollider2D>();
    collider->SetIsTrigger(true);
    collider->SetRadius(kPlayerRadius);

    platform::ParticleSystem* click = Burst(visual, "Click", RunPalette::kPlayer, 10, 1.8f);
    platform::ParticleSystem* fail = Burst(visual, "Fail", {1, 0.35f, 0.35f, 1}, 24, 2.6f);

    // Comes last because SetParts needs all the parts above to exist.
    auto* player = root->AddComponent<PlayerController>();
    player->SetParts(pivot->transform(), visual->transform(), skinSprites, shield->transform(),
                     collider, click, fail);
    return player;
}

}  // namespace game
