// Splits an earned amount into pieces and flies them, each along a wavering path, from
// where it was won into a counter. Each arriving piece raises OnKestoReach with its
// share, so the counter counts up as the swarm lands. Sits on each counter.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/meta/economy/flow/distorted_movement_settings.h"
#include "game/meta/economy/flow/kesto_flow_piece.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/signal.h"
#include "platform/core/template.h"

namespace platform {
class RectTransform;
class Transform;
}  // namespace platform

namespace game {

class KestoFlowHandler : public platform::Component {
  public:
    static constexpr const char* CurrencyCanvasTag = "CurrencyCanvas";

    // Raised for each piece that arrives, with its value.
    platform::Sink<double> OnKestoReach() { return kestoReach.GetSink(); }

    float time = 0.5f;                // the pieces' start delays spread over this many seconds
    float distortionFadeTime = 0.5f;  // seconds
    float speed = 1250;               // canvas units per second at full speed and 60 fps
    float distortionMagnitude = 0.5f;
    float fadeDuration = 0.1f;  // seconds
    float maxMoveTime = 3;      // seconds of travel before a late piece snaps home

    void SetKestoPiece(platform::Template piece) { kestoFlowPiece = std::move(piece); }
    const platform::Template& KestoPiece() const { return kestoFlowPiece; }

    // The centre of tr in the currency canvas, origin at the canvas centre.
    platform::Vector2 TransformToScreenPosition(const platform::Transform* tr);

    static double VariableKestoAmount(double totalValue, double kestoPerPoint);
    // The piece count for an amount: at least 1, at most maxKesto.
    static std::uint32_t PieceCount(double totalValue, double kestoPerPoint,
                                    std::uint32_t maxKesto);
    // The value each of amount pieces carries: whole shares that add up to the total.
    static std::vector<double> SplitValues(double totalValue, std::uint32_t amount);

    void SpawnKestoFlowDistorted(double totalValue, double kestoPerPoint, std::uint32_t maxKesto,
                                 platform::Vector2 pos, platform::Vector2 target,
                                 std::shared_ptr<DistortedMovementSettings> movementSettings,
                                 std::function<void()> onComplete);
    // Exactly amount pieces; none, and no onComplete, for 0. onComplete runs once, when
    // the last piece arrives and before its credit.
    void SpawnKestoFlowDistorted(double totalValue, std::uint32_t amount, platform::Vector2 pos,
                                 platform::Vector2 target,
                                 std::shared_ptr<DistortedMovementSettings> movementSettings,
                                 std::function<void()> onComplete);
    void SpawnKestoFlow(double totalValue, double kestoPerPoint, std::uint32_t maxKesto,
                        platform::Vector2 pos, const platform::Transform* target,
                        std::shared_ptr<DistortedMovementSettings> movementSettings,
                        std::function<void()> onComplete);
    void SpawnKestoFlow(double totalValue, std::uint32_t kestoAmount, platform::Vector2 pos,
                        const platform::Transform* target,
                        std::shared_ptr<DistortedMovementSettings> movementSettings,
                        std::function<void()> onComplete);

    // Takes back every piece in flight, crediting 1 for each; their flights never
    // complete.
    void DestroyActiveItem();
    const std::vector<platform::Ref<KestoFlowPiece>>& ActivePieces() const { return activePieces; }

  protected:
    void Awake() override;

  private:
    struct Flight {
        std::uint32_t amount = 0;
        std::uint32_t reached = 0;
        std::function<void()> onComplete;
    };
    void FindCanvases();
    void OnPieceReach(const std::shared_ptr<Flight>& flight, KestoFlowPiece* piece, double value);

    platform::Signal<double> kestoReach;
    std::vector<platform::Ref<KestoFlowPiece>> activePieces;
    platform::Ref<platform::RectTransform> rootRect;
    platform::Ref<platform::RectTransform> currencyCanvasRect;
    platform::Template kestoFlowPiece;
};

}  // namespace game
