/*
 * Runs a breakable arc from intact to shattered and back to its pooled state. TakeDamage lowers
 * health and either cracks the arc, showing the stage for the health left, or calls Break. Break
 * raises the clear event at once and leaves the shards time to play before a delayed Hide runs
 * Cleanup. Cleanup restores health, scale, collider and flags, and switches the object off.
 */
#include "game/gameplay/targets/target_breakable.h"

#include <algorithm>

#include "game/gameplay/targets/target_area.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {
namespace {

// The pending hide after a break, known apart from the arc's own tweens.
platform::TweenId HideId(const TargetBreakable* target) {
    return platform::TweenId("BreakableHide." + std::to_string(target->GetInstanceID()));
}

}  // namespace

void TargetBreakable::SetLooks(BreakableSkinSet skinSet, platform::ParticleSystem* shatter,
                               platform::ParticleSystem* crack, platform::Collider2D* collider) {
    set = std::move(skinSet);
    shatterParticle = shatter;
    crackParticle = crack;
    col2D = collider;
}

void TargetBreakable::Awake() {
    // Cleanup puts this value back, so the next use starts with full health.
    startHealth = health;
}

void TargetBreakable::AssignData(const TargetData& value, const TargetAreaData& areaData) {
    data = value;
    transform()->SetLocalRotation(data.angle);
    ChangeVisual(areaData);
    SetSpeed(data.speed);
    if (!set.lengthSets.empty()) {
        // Length 1 picks set 0; lengths outside the list take the nearest set.
        std::size_t index = static_cast<std::size_t>(
            std::clamp(data.length - 1, 0, static_cast<int>(set.lengthSets.size()) - 1));
        sprites = set.lengthSets[index].stages;
    }
    // Comes after ChangeVisual, whose plain arc sprite it replaces with the stage's own.
    ShowStage(health);
}

void TargetBreakable::AssignSprites(std::vector<BreakableStage> stages) {
    sprites = std::move(stages);
    ShowStage(health);
}

void TargetBreakable::ShowStage(int stage) {
    if (sprites.empty() || !targetArea)
        return;
    // The index is the health left, so the intact look sits at the highest index and the last
    // crack at 0.
    const BreakableStage& look = sprites[static_cast<std::size_t>(
        std::clamp(stage, 0, static_cast<int>(sprites.size()) - 1))];
    targetArea->SetSprite(look.sprite);
    if (platform::SpriteRenderer* view = targetArea->SpriteView())
        view->SetColor(look.color);
}

void TargetBreakable::TakeDamage() {
    if (isBroken)
        return;
    health -= 1;
    // With health 1, the first tap leaves 0 and cracks; the second leaves -1 and shatters.
    if (health < 0) {
        // The shattering tap is no crack: nothing hears this target crack again.
        onTargetCrack.DisconnectAll();
        Break();
        return;
    }
    onTargetCrack.Emit(this);
    if (crackParticle) {
        // Health is already lowered here: 2 is what the first crack of a target with 3 leaves.
        crackParticle->SetStartColor(health == 2 ? leafColor : set.shardColor);
        crackParticle->Play();
    }
    if (targetArea) {
        platform::Transform* arc = targetArea->transform();
        // A quick second tap would otherwise start its pulse from a half-grown arc. The two yoyo
        // loops go to 1.05 and back to 1.
        platform::Tweens::KillTarget(*arc);
        arc->SetLocalScale({1, 1, 1});
        platform::TweenScale(arc, 1.05f, 0.08f)
            .SetEase(platform::Ease::InOutSine)
            .SetLoops(2, platform::LoopType::Yoyo);
    }
    ShowStage(health);
}

void TargetBreakable::Break() {
    if (col2D)
        col2D->SetEnabled(false);
    // Set before the event goes out, so a tap arriving from then on returns early in TakeDamage.
    isBroken = true;
    RaiseTargetClear();
    if (targetArea) {
        platform::Transform* arc = targetArea->transform();
        platform::Tweens::KillTarget(*arc);
        platform::TweenScale(arc, 0.0f, 0.01f).SetEase(platform::Ease::InBack);
    }
    if (shatterParticle) {
        shatterParticle->SetStartColor(set.shardColor);
        shatterParticle->Play();
    }
    platform::Ref<TargetBreakable> self(this);
    // The tween moves nothing and serves as a timer. Unscaled time keeps the wait at 1.5 s when
    // game time is slowed or paused.
    platform::Tweens::Value(*this, 0, 1, kHideDelaySeconds, nullptr)
        .SetId(HideId(this))
        .SetUnscaledTime()
        .OnComplete([self] {
            if (self)
                self->Hide();
        });
}

void TargetBreakable::Cleanup() {
    // Left running, this timer would later hide a target already back in play.
    platform::Tweens::Kill(HideId(this));
    TargetBase::Cleanup();
    isBroken = false;
    if (targetArea) {
        platform::Tweens::KillTarget(*targetArea->transform());
        targetArea->transform()->SetLocalScale({1, 1, 1});
    }
    if (col2D)
        col2D->SetEnabled(true);
    onTargetCrack.DisconnectAll();
    health = startHealth;
    // The object is left inactive, so whoever takes the target next must activate it.
    gameObject()->SetActive(false);
}

}  // namespace game
