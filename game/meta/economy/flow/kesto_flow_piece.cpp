/*
 * Moves one pooled icon from its start to its target along either of two paths, then credits its
 * value and returns it to the pool. A caller sets the position, Init data and callback first, then
 * starts one movement, which runs as a coroutine owned by the piece. Both paths end in Arrive,
 * which calls the callback and starts the shrink that despawns the object. OnDespawn stops
 * whatever is still running, so a piece can be recalled in mid-flight.
 */
#include "game/meta/economy/flow/kesto_flow_piece.h"

#include "game/meta/economy/currency_palette.h"

#include <algorithm>

#include "platform/async/routines.h"
#include "platform/async/tasks.h"
#include "platform/core/game_object.h"
#include "platform/core/object_pool.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "sdk/haptics/haptics.h"

namespace game {

namespace {
constexpr float kPieceSize = 84;       // design units of a piece's icon
constexpr float kArrivalDistance = 3;  // canvas units
constexpr float kSlowdownDistance = 100;

// A vector too short to normalise becomes zero, so an unset direction adds no push or spread
// instead of dividing by almost nothing.
platform::Vector2 NormalizedOrZero(platform::Vector2 v) {
    return v.Magnitude() <= 0.00001f ? platform::Vector2{} : v.Normalized();
}
}  // namespace

platform::Template KestoFlowPiece::TemplateFor(const CurrencyScriptable& currency) {
    // The factory captures its own copy of the icon name, so it does not depend on the currency
    // object still existing when it runs.
    std::string icon = currency.icon;
    return {currency.kestoPiece, [icon] {
                auto* go = platform::GameObject::Create("KestoFlowPiece");
                auto* rect = platform::RectTransform::Of(go);
                // Position and SetPosition rely on these centred anchors: they make the anchored
                // position an offset from the middle of the parent.
                rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                rect->SetSizeDelta({kPieceSize, kPieceSize});
                auto* image = go->AddComponent<platform::Image>();
                image->SetSprite(icon);
                image->SetColor(CurrencyPalette::ForIcon(icon).ToColor());
                image->SetPreserveAspect(true);
                // Keeps flying icons from catching touches meant for the interface below them.
                image->SetRaycastTarget(false);
                go->AddComponent<KestoFlowPiece>();
                return go;
            }};
}

platform::RectTransform* KestoFlowPiece::Rect() const {
    return platform::RectTransform::Of(gameObject());
}

platform::Vector2 KestoFlowPiece::Position() const {
    return Rect()->anchoredPosition();
}

void KestoFlowPiece::SetPosition(platform::Vector2 position) {
    Rect()->SetAnchoredPosition(position);
}

void KestoFlowPiece::SetScale(float scale) {
    transform()->SetLocalScale({scale, scale, 1});
}

// Only stores data; nothing moves yet. The overloads differ by settings type alone, so a bare
// nullptr would be ambiguous, whereas an empty pointer of the right type is replaced by default
// settings when the movement starts.
void KestoFlowPiece::Init(platform::Vector2 target, double value,
                          std::shared_ptr<DistortedMovementSettings> settings) {
    moveTarget = target;
    kestoValue = value;
    distortedMovementSettings = std::move(settings);
}

void KestoFlowPiece::Init(platform::Vector2 target, double value,
                          std::shared_ptr<TwoStepMovementSettings> settings) {
    moveTarget = target;
    kestoValue = value;
    twoStepMovementSettings = std::move(settings);
}

void KestoFlowPiece::DistortedMovement() {
    if (!distortedMovementSettings)
        distortedMovementSettings = std::make_shared<DistortedMovementSettings>();
    isFlying = true;
    moveRoutine =
        platform::Routines::Start(this, DistortedRoutine(platform::Ref<KestoFlowPiece>(this)));
}

void KestoFlowPiece::TwoStepMovement() {
    if (!twoStepMovementSettings)
        twoStepMovementSettings = std::make_shared<TwoStepMovementSettings>();
    isFlying = true;
    moveRoutine =
        platform::Routines::Start(this, TwoStepRoutine(platform::Ref<KestoFlowPiece>(this)));
}

// Steers frame by frame, adding a sideways push to a unit pull towards the target. The coroutine
// is static and holds a Ref because the piece can disappear during a wait; after each co_await the
// Ref must be tested before it is used again.
platform::Routine KestoFlowPiece::DistortedRoutine(platform::Ref<KestoFlowPiece> self) {
    std::shared_ptr<DistortedMovementSettings> settings = self->distortedMovementSettings;
    // Hides the piece during its delay, since OnDespawn leaves pooled pieces at full scale.
    self->SetScale(0);
    auto delay = platform::Tasks::Delay(settings->Delay);
    co_await delay;
    if (!self)
        co_return;
    self->SetScale(0);
    platform::TweenScale(self->transform(), 1.0f, settings->fadeDuration)
        .SetEase(platform::Ease::InSine);
    sdk::Haptics::PlayPreset(sdk::HapticPreset::SoftImpact);
    // Runs beside the movement and changes the same settings object, so the loop below sees a
    // weaker push each frame.
    self->fadeRoutine = platform::Routines::Start(self.Get(), DistortionFade(settings));

    float travelled = 0;
    platform::Vector2 distance = self->moveTarget - self->Position();
    // Squared lengths avoid a square root. The loop ends within 3 units of the target or once the
    // travel time is used up.
    while (distance.SqrMagnitude() > kArrivalDistance * kArrivalDistance &&
           travelled < self->maxMoveTime) {
        platform::Vector2 dir = NormalizedOrZero(settings->DistortionDirection);
        platform::Vector2 toward = NormalizedOrZero(distance);
        // Slows the last 100 units so that the piece does not jump over the arrival radius. At
        // speed 1250 with no push a full step is about 20.8 units; 50 units from the target it is
        // about 10.4.
        float slowdown = std::min(distance.Magnitude() / kSlowdownDistance, 1.0f);
        // A fixed step per frame, whatever the frame time.
        platform::Vector2 step = (dir * settings->DistortionMagnitude + toward) * settings->Speed *
                                 slowdown * (1.0f / 60.0f);
        self->SetPosition(self->Position() + step);
        distance = self->moveTarget - self->Position();
        co_await platform::Tasks::NextFrame();
        if (!self)
            co_return;
        // The limit counts real seconds while the steps count frames: 3 s allows about 180 steps
        // at 60 frames per second and 90 at 30.
        travelled += platform::Time::deltaTime();
    }
    // Serves both ways out of the loop, closing the last few units or bringing home a piece that
    // ran out of time.
    self->SetPosition(self->moveTarget);
    self->Arrive();
}

// Lowers the push in a straight line from its value at the start of the fade. It writes to the
// settings object itself, so everyone sharing that object sees the change and finds a push of 0
// afterwards. Fade times of 0.1 s or less leave the push constant.
platform::Routine KestoFlowPiece::DistortionFade(
    std::shared_ptr<DistortedMovementSettings> settings) {
    if (settings->DistortionFadeTime <= 0.1f)
        co_return;
    const float base = settings->DistortionMagnitude;
    float t = 0;
    while (t < settings->DistortionFadeTime) {
        settings->DistortionMagnitude =
            base * (1 - std::clamp(t / settings->DistortionFadeTime, 0.0f, 1.0f));
        co_await platform::Tasks::NextFrame();
        t += platform::Time::deltaTime();
    }
    // The last write in the loop used a time short of the full fade, so a little push would remain
    // without this.
    settings->DistortionMagnitude = 0;
}

platform::Routine KestoFlowPiece::TwoStepRoutine(platform::Ref<KestoFlowPiece> self) {
    std::shared_ptr<TwoStepMovementSettings> s = self->twoStepMovementSettings;
    // Despite the names, the picked value is a distance in canvas units; SpreadTime decides how
    // fast it is covered.
    const float spread = platform::Random::Range(s->SpreadMinSpeed, s->SpreadMaxSpeed);
    const platform::Vector2 start = self->Position();
    const platform::Vector2 spreadTo = start + NormalizedOrZero(s->SpreadDirection) * spread;
    KestoFlowPiece* piece = self.Get();
    self->SetScale(0);
    // The tween callbacks hold a raw pointer. Naming the piece as target lets OnDespawn kill the
    // tween; otherwise it would go on moving a piece already back in the pool.
    platform::Tweens::To(
        *piece, [piece] { return piece->Position(); },
        [piece](platform::Vector2 p) { piece->SetPosition(p); }, spreadTo, s->SpreadTime)
        .SetDelay(s->Delay)
        .SetEase(s->SpreadEaseType)
        .SetTarget(piece);
    platform::TweenScale(self->transform(), 1.0f, s->SpreadTime)
        .SetDelay(s->Delay)
        .SetEase(s->SpreadEaseType);
    // Covers the tween's own delay as well, so that the move below does not start while the spread
    // still drives the same position.
    auto spreadWait = platform::Tasks::Delay(s->Delay + s->SpreadTime);
    co_await spreadWait;
    if (!self)
        co_return;
    platform::Tweens::To(
        *piece, [piece] { return piece->Position(); },
        [piece](platform::Vector2 p) { piece->SetPosition(p); }, self->moveTarget, s->MoveTime)
        .SetEase(s->MoveEaseType)
        .SetTarget(piece);
    auto moveWait = platform::Tasks::Delay(s->MoveTime);
    co_await moveWait;
    if (!self)
        co_return;
    // Sets the exact target, whatever position the tween's last frame left.
    self->SetPosition(self->moveTarget);
    self->Arrive();
}

// Calls a local copy of the callback because OnDespawn clears the member, which would otherwise
// destroy the function while it runs. The shrink starts only after the credit.
void KestoFlowPiece::Arrive() {
    isFlying = false;
    sdk::Haptics::PlayPreset(sdk::HapticPreset::SoftImpact);
    // The callback may hand the piece back to the pool: take it first.
    std::function<void(double)> reach = OnKestoReach;
    if (reach)
        reach(kestoValue);
    FadeOut();
}

// Takes its duration from the distorted settings if the piece has them, else 0.1 s. The object is
// despawned when the tween ends, so the piece stays spawned a little longer than its flight.
void KestoFlowPiece::FadeOut() {
    platform::GameObject* go = gameObject();
    platform::TweenScale(transform(), 0.0f,
                         distortedMovementSettings ? distortedMovementSettings->fadeDuration : 0.1f)
        .SetEase(platform::Ease::OutSine)
        .OnComplete([go] { platform::ObjectPool::Current().Despawn(go); });
}

// Scale tweens are bound to the transform and position tweens to the component, so both targets
// must be killed. That has to come before the scale is reset, or a running shrink could overwrite
// it. Dropping the callback also releases what it captured.
void KestoFlowPiece::OnDespawn() {
    platform::Routines::StopAll(this);
    platform::Tweens::KillTarget(*transform());
    platform::Tweens::KillTarget(*this);
    isFlying = false;
    SetScale(1);
    OnKestoReach = nullptr;
}

}  // namespace game
