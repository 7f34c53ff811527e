/*
 * Turns an amount into pooled pieces, gives each a share of the value and sends them to a counter,
 * reporting every share as it lands. The SpawnKestoFlow forms turn the target transform into a
 * canvas position, and a value per piece is first turned into a count by PieceCount. All forms end
 * in the SpawnKestoFlowDistorted that takes a count. It ties its pieces to one shared Flight,
 * which OnPieceReach counts up to completion. The list of active pieces lets DestroyActiveItem
 * recall those still in the air.
 */
#include "game/meta/economy/flow/kesto_flow_handler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_pool.h"
#include "platform/core/objects.h"
#include "platform/core/random.h"
#include "platform/ui/rect_transform.h"

namespace game {

void KestoFlowHandler::Awake() {
    FindCanvases();
}

void KestoFlowHandler::FindCanvases() {
    // The topmost ancestor serves as the fallback canvas.
    platform::Transform* root = transform();
    while (root->parent())
        root = root->parent();
    rootRect = platform::Ref<platform::RectTransform>(
        root->gameObject()->GetComponent<platform::RectTransform>());
    platform::GameObject* canvas = platform::FindWithTag(CurrencyCanvasTag);
    // Without a tagged canvas the pieces fly in the counter's own root canvas.
    currencyCanvasRect =
        canvas ? platform::Ref<platform::RectTransform>(platform::RectTransform::Of(canvas))
               : rootRect;
}

platform::Vector2 KestoFlowHandler::TransformToScreenPosition(const platform::Transform* tr) {
    if (!currencyCanvasRect)
        FindCanvases();
    auto* canvas = currencyCanvasRect.Get();
    auto* target = tr ? tr->gameObject()->GetComponent<platform::RectTransform>() : nullptr;
    // A missing canvas or target gives the zero vector, which in these coordinates is the centre
    // of the canvas.
    if (!canvas || !target)
        return {};
    // The route goes through screen space because the target may sit in another canvas, with its
    // own scale, than the pieces.
    platform::Vector2 screen = target->LocalPointToScreenPoint(target->rect().center());
    platform::Vector2 local;
    if (!canvas->ScreenPointToLocalPoint(screen, local))
        return {};
    // Taking off the centre makes the result independent of the canvas pivot: a target in the
    // middle gives {0, 0}.
    return local - canvas->rect().center();
}

double KestoFlowHandler::VariableKestoAmount(double totalValue, double kestoPerPoint) {
    // The floor of 1.1 still truncates to one piece, so a small amount gets a piece too. The
    // quotient stands first because std::max returns its first argument when the comparison with a
    // NaN fails, which passes the NaN on to PieceCount.
    return std::max(totalValue / kestoPerPoint, 1.1);
}

std::uint32_t KestoFlowHandler::PieceCount(double totalValue, double kestoPerPoint,
                                           std::uint32_t maxKesto) {
    double count = VariableKestoAmount(totalValue, kestoPerPoint);
    if (!(count <= static_cast<double>(maxKesto)))  // also a NaN from a zero per-point
        count = maxKesto;
    // The fraction is dropped: 25 at 10 per piece is 2.5 and gives 2 pieces, while 600 with a
    // limit of 50 gives 50. Limiting before the cast matters, as converting a double that is out
    // of range is undefined.
    return static_cast<std::uint32_t>(count);
}

std::vector<double> KestoFlowHandler::SplitValues(double totalValue, std::uint32_t amount) {
    std::vector<double> values;
    if (amount == 0)
        return values;
    // For a whole, positive total the remainder is handed out one by one to the first pieces: 10
    // over 4 has base 2 and rest 2, giving 3, 3, 2, 2.
    const double base = std::trunc(totalValue / amount);
    const auto rest = static_cast<std::int64_t>(std::fmod(totalValue, static_cast<double>(amount)));
    for (std::uint32_t k = 0; k < amount; ++k)
        values.push_back(base + (static_cast<std::int64_t>(k) < rest ? 1 : 0));
    return values;
}

void KestoFlowHandler::SpawnKestoFlowDistorted(
    double totalValue, double kestoPerPoint, std::uint32_t maxKesto, platform::Vector2 pos,
    platform::Vector2 target, std::shared_ptr<DistortedMovementSettings> movementSettings,
    std::function<void()> onComplete) {
    SpawnKestoFlowDistorted(totalValue, PieceCount(totalValue, kestoPerPoint, maxKesto), pos,
                            target, std::move(movementSettings), std::move(onComplete));
}

void KestoFlowHandler::SpawnKestoFlowDistorted(
    double totalValue, std::uint32_t amount, platform::Vector2 pos, platform::Vector2 target,
    std::shared_ptr<DistortedMovementSettings> movementSettings, std::function<void()> onComplete) {
    if (amount == 0)
        return;
    if (!currencyCanvasRect)
        FindCanvases();
    if (!kestoFlowPiece) {
        platform::Log::Warning(
            "[KestoFlowHandler] No piece template: the amount is credited at once.");
        // With nothing to fly, the whole total is reported in one go and the completion still
        // runs, so a caller waiting for it is not left hanging.
        kestoReach.Emit(totalValue);
        if (onComplete)
            onComplete();
        return;
    }
    // Shared by the callbacks of all pieces, so the count lives as long as a piece still refers to
    // it. Flights launched one after another keep separate counts.
    auto flight = std::make_shared<Flight>();
    flight->amount = amount;
    flight->onComplete = std::move(onComplete);
    const std::vector<double> values = SplitValues(totalValue, amount);
    // Start delay of the next piece. With time 0.5 and 4 pieces the delays are 0, 0.125, 0.25 and
    // 0.375 seconds.
    float delay = 0;
    for (std::uint32_t k = 0; k < amount; ++k) {
        auto* piece = platform::ObjectPool::Current().Spawn<KestoFlowPiece>(
            kestoFlowPiece, currencyCanvasRect->transform());
        if (!piece) {
            // A piece that could not be made still counts, so the flight completes.
            OnPieceReach(flight, nullptr, values[k]);
            // The missing piece still uses up its time slot, so the others keep their spacing.
            delay += time / static_cast<float>(amount);
            continue;
        }
        activePieces.emplace_back(piece);
        piece->SetPosition(pos);
        // A piece from the pool may still have the scale and rotation of its last flight.
        piece->transform()->SetLocalScale({1, 1, 1});
        piece->transform()->SetLocalRotation(0);
        // Settings passed in are shared by all pieces as they are, including their Delay, so the
        // stagger and the random direction apply only to the settings made here.
        std::shared_ptr<DistortedMovementSettings> settings = movementSettings;
        if (!settings) {
            settings = std::make_shared<DistortedMovementSettings>();
            settings->DistortionMagnitude = distortionMagnitude;
            settings->DistortionFadeTime = distortionFadeTime;
            settings->Speed = speed;
            settings->Delay = delay;
            // A random point inside the unit circle.
            const float angle = platform::Random::Range(0.0f, 6.2831853f);
            // The square root spreads the points evenly over the area: a quarter of the disc lies
            // within radius 0.5, and a value of 0.25 gives just that radius. Without it they would
            // crowd around the centre.
            const float radius = std::sqrt(platform::Random::value());
            settings->DistortionDirection = {std::cos(angle) * radius, std::sin(angle) * radius};
            settings->fadeDuration = fadeDuration;
        }
        piece->maxMoveTime = maxMoveTime;
        piece->Init(target, values[k], settings);
        // The references are tested on arrival, because the handler may be gone by the time a
        // piece lands.
        platform::Ref<KestoFlowHandler> self(this);
        platform::Ref<KestoFlowPiece> pieceRef(piece);
        piece->OnKestoReach = [self, flight, pieceRef](double value) {
            if (self)
                self->OnPieceReach(flight, pieceRef.Get(), value);
        };
        // Started last, when the target, the value and the arrival callback are all set.
        piece->DistortedMovement();
        delay += time / static_cast<float>(amount);
    }
}

void KestoFlowHandler::OnPieceReach(const std::shared_ptr<Flight>& flight, KestoFlowPiece* piece,
                                    double value) {
    flight->reached += 1;
    if (flight->reached == flight->amount && flight->onComplete) {
        // Moved out and cleared before the call, so the callback cannot run a second time through
        // this flight, even if it leads back into this class.
        std::function<void()> done = std::move(flight->onComplete);
        flight->onComplete = nullptr;
        done();
    }
    kestoReach.Emit(value);
    if (piece)
        std::erase_if(activePieces, [piece](const platform::Ref<KestoFlowPiece>& p) {
            return !p || p.Get() == piece;
        });
}

void KestoFlowHandler::SpawnKestoFlow(double totalValue, double kestoPerPoint,
                                      std::uint32_t maxKesto, platform::Vector2 pos,
                                      const platform::Transform* target,
                                      std::shared_ptr<DistortedMovementSettings> movementSettings,
                                      std::function<void()> onComplete) {
    // The target is resolved once, at launch, so the pieces head for where the counter was then,
    // even if it moves.
    SpawnKestoFlowDistorted(totalValue, kestoPerPoint, maxKesto, pos,
                            TransformToScreenPosition(target), std::move(movementSettings),
                            std::move(onComplete));
}

void KestoFlowHandler::SpawnKestoFlow(double totalValue, std::uint32_t kestoAmount,
                                      platform::Vector2 pos, const platform::Transform* target,
                                      std::shared_ptr<DistortedMovementSettings> movementSettings,
                                      std::function<void()> onComplete) {
    SpawnKestoFlowDistorted(totalValue, kestoAmount, pos, TransformToScreenPosition(target),
                            std::move(movementSettings), std::move(onComplete));
}

void KestoFlowHandler::DestroyActiveItem() {
    std::vector<platform::Ref<KestoFlowPiece>> pieces;
    // Emptying the member first keeps the loop steady: a listener that launches new pieces during
    // Emit adds them to the fresh list, not to the one being walked.
    pieces.swap(activePieces);
    for (auto& piece : pieces) {
        if (!piece)
            continue;
        platform::ObjectPool::Current().Despawn(piece->gameObject());
        kestoReach.Emit(1);
    }
}

}  // namespace game
