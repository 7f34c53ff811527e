/*
 * Turns the arm each frame by a speed that is written only by the tweens of ChangeSpeed. A tap
 * goes from the input signal through OnFingerDown to Click, which looks up the contacts afresh and
 * either calls each touched clickable or goes on to TakeDamage. Speed tweens share one id and the
 * waiting fever bonus has another: KillTweens ends both, while leaving fever ends only the wait.
 * The shield flag lives in ShieldState, so the sprite here is only its picture.
 */
#include "game/gameplay/arm/player_controller.h"

#include <algorithm>
#include <string>

#include "game/foundation/player/data_service.h"
#include "game/foundation/player/i_skin_source.h"
#include "game/foundation/player/shield_state.h"
#include "game/foundation/services/kesto.h"
#include "game/gameplay/arm/skin_sprites.h"
#include "game/gameplay/run/endless_level_handler.h"
#include "game/gameplay/run/run_feedback.h"
#include "game/gameplay/targets/i_clickable.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/input/finger.h"
#include "platform/input/input_system.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"
#include "platform/tween/rotate_mode.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {
namespace {

// The delayed fever bonus, apart from the speed tweens so it can be told from them.
platform::TweenId FeverBonusId(const PlayerController* player) {
    // The instance id keeps one player's waiting bonus apart from another's.
    return platform::TweenId("PlayerFeverBonus." + std::to_string(player->GetInstanceID()));
}

}  // namespace

bool PlayerController::HasShield() {
    return ShieldState::HasShield();
}

void PlayerController::SetHasShield(bool value) {
    ShieldState::SetHasShield(value);
}

void PlayerController::SetLevelHandler(EndlessLevelHandler* handler) {
    levelHandler = handler;
}

EndlessLevelHandler* PlayerController::Handler() const {
    return levelHandler.Get();
}

void PlayerController::SetParts(platform::Transform* pivotTransform,
                                platform::Transform* visualTransform, SkinSprites* skin,
                                platform::Transform* shield, platform::Collider2D* collider,
                                platform::ParticleSystem* click, platform::ParticleSystem* fail) {
    pivot = pivotTransform;
    visual = visualTransform;
    skinSprite = skin;
    shieldSprite = shield;
    playerCollider = collider;
    clickParticle = click;
    failParticle = fail;
}

void PlayerController::Start() {
    // The skin source lives in the main scene; without one the template's look stays.
    if (InterfaceRef<ISkinSource> skins = Kesto::FindImplementation<ISkinSource>()) {
        ChangeSkin(skins->SelectedSkinLook());
        // The handler holds a Ref instead of this, so a selection told after the player is gone
        // does nothing.
        platform::Ref<PlayerController> self(this);
        skinSelection_ = skins->OnUnlockableSelected().Connect([self](const SkinLook& look) {
            if (PlayerController* p = self.Get())
                p->ChangeSkin(look);
        });
    }
    isAlive = true;
    platform::Ref<DataService> data = Kesto::GetService<DataService>();
    // Read once, here; without a data service god mode is off.
    isGodMode = data && data->IsGodMode();
    if (shieldSprite) {
        bool shield = HasShield();
        shieldSprite->gameObject()->SetActive(shield);
        shieldSprite->SetLocalScale(shield ? platform::Vector3{1, 1, 1}
                                           : platform::Vector3{0, 0, 1});
    }
    // A shield granted from outside the run (the home screen, a prize) shows on the player.
    shieldGranted_ = ShieldState::OnShieldGranted().Connect([this] { ShowShield(); });
}

void PlayerController::Update() {
    if (canMove && pivot)
        pivot->Rotate(-speed * platform::Time::deltaTime());
}

float PlayerController::Angle() const {
    return pivot ? pivot->localRotation() : 0;
}

void PlayerController::TurnTo(float degrees) {
    if (pivot)
        pivot->SetLocalRotation(degrees);
}

// Enabling the player again does not bind the taps; that takes a call of Move or ToggleTouchInput.
void PlayerController::OnDisable() {
    ToggleTouchInput(false);
    CancelFeverBonus();
}

// The tap and shield handlers capture this directly, so their connections must end before the
// object does.
void PlayerController::OnDestroy() {
    ToggleTouchInput(false);
    shieldGranted_.Disconnect();
    skinSelection_.Disconnect();
}

void PlayerController::OnApplicationQuit() {
    SetHasShield(false);
}

// The tween starts from the speed at the time of the call. A relative change adds to that speed
// and leaves running tweens alone: +150 at 120 aims for 270. An absolute one also cancels a fever
// bonus that is still waiting.
platform::Tween PlayerController::ChangeSpeed(float targetSpeed, float time, bool isRelative) {
    if (!isRelative)
        KillTweens();
    float end = isRelative ? speed + targetSpeed : targetSpeed;
    platform::Ref<PlayerController> self(this);
    platform::Tween tween =
        platform::Tweens::Value(*this, speed, end, time,
                                [self](float v) {
                                    // Each step is clamped with the cap in force at that moment,
                                    // so an end beyond the limits is allowed: with maxSpeed 0 the
                                    // cap is 100, with 400 it is 400.
                                    if (PlayerController* p = self.Get())
                                        p->speed =
                                            v < 0 ? 0 : std::min(v, std::max(p->maxSpeed, 100.0f));
                                })
            .SetEase(platform::Ease::Linear)
            .SetId(platform::TweenId(this))
            .SetOwner(this);
    // Only an absolute change brings a failed player back (the start, the finish and the
    // continue); a relative one, such as the fever bonus, never does.
    if (targetSpeed > 0 && !isRelative)
        isAlive = true;
    return tween;
}

platform::Tween PlayerController::GoToPos(platform::Vector3 pos) {
    ToggleTouchInput(false);
    // Otherwise Update would add its own turning to that of the tween.
    canMove = false;
    return platform::TweenLocalRotation(pivot, pos, speed, platform::RotateMode::FastBeyond360)
        .SetSpeedBased()
        .SetEase(platform::Ease::Linear);
}

void PlayerController::ToggleTouchInput(bool bind) {
    platform::World* world = platform::World::TryCurrent();
    // Without a world there is no input system, and the call does nothing in either direction.
    if (!world)
        return;
    if (bind) {
        // A repeated bind keeps the one connection, so a press gives one click.
        if (!fingerDown_.IsConnected()) {
            fingerDown_ = world->Service<platform::InputSystem>().OnFingerDown().Connect(
                [this](const platform::Finger& f) { OnFingerDown(f); });
        }
    } else {
        fingerDown_.Disconnect();
    }
}

// Only taps from the input system are filtered here; a direct call of Click skips both tests.
void PlayerController::OnFingerDown(const platform::Finger& finger) {
    if (finger.StartedOverGui() || !isAlive)
        return;
    Click();
}

// Stores the value for StartSpeed and leaves the arm's own speed alone. The tap particle setting
// is read here as well, so a later change of it shows only after another call; without a data
// service particles are off.
void PlayerController::SetStartSpeed(float value) {
    startSpeed_ = value;
    platform::Ref<DataService> data = Kesto::GetService<DataService>();
    isParticlesEnabled = data && data->WillShowTapParticle();
}

// Undoes what GoToPos switched off.
void PlayerController::Move() {
    canMove = true;
    ToggleTouchInput(true);
}

void PlayerController::KillTweens() {
    platform::Tweens::Kill(platform::TweenId(this));
    CancelFeverBonus();
}

void PlayerController::CancelFeverBonus() {
    platform::Tweens::Kill(FeverBonusId(this));
}

// Rebuilds the contact list from the collider, so a result holds only until the next call. The
// query fills at most kContactSlots entries. Contacts with no IClickable on themselves or a parent
// are dropped, which makes touching only such objects count as a miss.
int PlayerController::CalculateTouchingObjects() {
    colliders.fill(nullptr);
    touchingClickables.clear();
    touchingClickableCount = 0;
    if (!playerCollider)
        return 0;
    int found = playerCollider->OverlapCollider(colliders);
    for (int i = 0; i < found; ++i) {
        platform::Collider2D* contact = colliders[static_cast<std::size_t>(i)];
        if (!contact)
            break;
        if (auto* clickable = contact->GetComponentInParent<IClickable>()) {
            touchingClickables.push_back(clickable);
            ++touchingClickableCount;
        }
    }
    return touchingClickableCount;
}

void PlayerController::Squeeze() {
    if (!visual)
        return;
    // A quick second tap must not yoyo back to the half-squeezed size it interrupted, so the old
    // tween is ended and the resting scale of 0.8 restored. The new one goes to 0.4 in 0.06 s and
    // back in another 0.06 s.
    platform::Tweens::KillTarget(*visual);
    visual->SetLocalScale({0.8f, 0.8f, 0.8f});
    platform::TweenScale(visual, 0.4f, 0.06f)
        .SetEase(platform::Ease::InOutSine)
        .SetLoops(2, platform::LoopType::Yoyo);
}

void PlayerController::PlayClickParticle() {
    if (isParticlesEnabled && clickParticle)
        clickParticle->Play();
}

void PlayerController::Click() {
    Squeeze();
    // A miss leaves before the first touch is recorded.
    if (CalculateTouchingObjects() == 0) {
        TakeDamage();
        return;
    }
    if (!hasMadeFirstTouch) {
        // Set before the signal, so a listener that clicks again does not raise it twice.
        hasMadeFirstTouch = true;
        onFirstTouch.Emit();
    }
    // A click may clear a target and so change the list: walk a copy.
    std::vector<IClickable*> touching = touchingClickables;
    for (IClickable* clickable : touching)
        clickable->OnClickDown();
    PlayClickParticle();
}

// Clicks what is touched like Click, but without the squeeze or the first-touch signal, and a miss
// returns false instead of doing damage.
bool PlayerController::FirstTouch() {
    if (CalculateTouchingObjects() == 0)
        return false;
    std::vector<IClickable*> touching = touchingClickables;
    for (IClickable* clickable : touching)
        clickable->OnClickDown();
    PlayClickParticle();
    return true;
}

// The order decides what is spent: god mode spends nothing, and with both a shield and fever the
// shield goes while fever stays.
void PlayerController::TakeDamage() {
    if (isGodMode) {
        PlayClickParticle();
        return;
    }
    if (HasShield()) {
        DropShield();
        return;
    }
    if (!isFeverMode) {
        Fail();
        return;
    }
    RunFeedback::Haptic(sdk::HapticPreset::MediumImpact);
    RunFeedback::Sound("Swoosh");
    // isFeverMode is not cleared here; it changes only through SetFeverStatus.
    if (EndlessLevelHandler* handler = Handler())
        handler->OnPlayerTookDamageInFever();
}

void PlayerController::Fail() {
    if (EndlessLevelHandler* handler = Handler())
        handler->PlayerFail();
    // Saved before the stop below, because SecondChanceContinue returns to this speed.
    lastSpeed = speed;
    ChangeSpeed(0, 0, false);
    isAlive = false;
    if (isParticlesEnabled && failParticle)
        failParticle->Play();
}

void PlayerController::SecondChanceContinue() {
    if (failParticle)
        failParticle->Stop();
    // With lastSpeed above 0 this absolute change sets isAlive again at once, not when the half
    // second is over.
    ChangeSpeed(lastSpeed, 0.5f, false);
}

void PlayerController::EquipShield() {
    ShowShield();
    SetHasShield(true);
}

// Draws the shield without touching the flag, since it also answers ShieldState's own grant
// signal. Ending the running tween keeps a shrink begun by DropShield from working against the
// growth.
void PlayerController::ShowShield() {
    if (shieldSprite) {
        shieldSprite->gameObject()->SetActive(true);
        shieldSprite->SetLocalScale({0, 0, 1});
        platform::Tweens::KillTarget(*shieldSprite);
        platform::TweenScale(shieldSprite, 1.0f, 0.3f).SetEase(platform::Ease::OutBack);
    }
}

void PlayerController::DropShield() {
    if (shieldSprite) {
        platform::Tweens::KillTarget(*shieldSprite);
        platform::TweenScale(shieldSprite, 0.0f, 0.1f).SetEase(platform::Ease::InBack);
    }
    // Cleared at once, so a second miss during the 0.1 s shrink is no longer absorbed.
    SetHasShield(false);
    RunFeedback::Haptic(sdk::HapticPreset::MediumImpact);
    RunFeedback::Sound("Swoosh");
}

void PlayerController::SetFeverStatus(bool isFever) {
    // A repeated status must not start a second bonus.
    if (isFever == isFeverMode)
        return;
    isFeverMode = isFever;
    if (isFever) {
        platform::Ref<PlayerController> self(this);
        // This tween changes no value; it serves as a 0.2 s delay in unscaled time.
        platform::Tweens::Value(*this, 0, 1, 0.2f, nullptr)
            .SetId(FeverBonusId(this))
            .SetUnscaledTime()
            .OnComplete([self] {
                if (PlayerController* p = self.Get()) {
                    // Remembers that the bonus was given, so that leaving fever takes it back:
                    // with a cap of 400, 120 rises to 270 and returns to 120.
                    p->feverBonusApplied_ = true;
                    p->ChangeSpeed(kFeverBonus, 0.1f, true);
                }
            });
    } else {
        // A bonus still waiting would outlast the fever it belongs to; one never given is
        // not taken back.
        CancelFeverBonus();
        if (feverBonusApplied_)
            ChangeSpeed(-kFeverBonus, 0.1f, true);
        feverBonusApplied_ = false;
    }
}

void PlayerController::OnFinishAppeared() {
    if (visual)
        visual->SetLocalScale({0.8f, 0.8f, 1});
}

void PlayerController::ChangeSkin(const SkinLook& look) {
    if (SkinSprites* skin = skinSprite.Get())
        skin->Show(look);
}

}  // namespace game
