// The prize wheel: lays out one coloured slice per configuration entry with dividers and
// a shine, draws a weighted slice, turns the disc to it and reports it. It pays nothing;
// the fortune-wheel popup owns the flow and the payout.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "game/foundation/services/interface_ref.h"
#include "game/meta/fortune_wheel/fortune_wheel_settings.h"
#include "game/meta/wheels/i_wheel_skins.h"
#include "game/meta/wheels/wheel_piece.h"
#include "game/meta/wheels/wheel_piece_sprite_data.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/template.h"
#include "platform/render/color32.h"
#include "platform/tween/sequence.h"
#include "platform/ui/image.h"

namespace game {

class PickerWheel : public platform::Component {
  public:
    // Turns of the disc before it settles, in degrees (clockwise).
    static constexpr float kSpinTurns = 1800;

    // --- set by the template ---
    platform::Template linePrefab;  // a divider, drawn from the centre outwards
    platform::Ref<platform::Transform> linesParent;
    platform::Ref<platform::Transform> wheelCircle;  // the disc that turns
    platform::Template wheelPiecePrefab;  // a slice: first child the content, with a controller
    platform::Ref<platform::Transform> wheelPiecesParent;  // at the wheel's centre
    platform::Template wedgePrefab;  // a slice's coloured sector (a radial-filled circle)
    platform::Ref<platform::Transform> wedgesParent;
    platform::Ref<platform::Image> circleBg;  // the disc's face, with the shine material
    std::vector<WheelPieceSpriteData> m_wheelPieceSpriteDatas;
    std::vector<platform::Color32> sliceColours;  // round the wheel, in turn
    std::vector<platform::Ref<platform::Image>> rimLights;
    int spinDuration = 8;  // seconds
    platform::Vector2 pieceMinSize{81, 146};
    platform::Vector2 pieceMaxSize{144, 213};
    int piecesMin = 2;
    int piecesMax = 12;
    // Where the skin slices find their skins; the registered implementation when unset.
    InterfaceRef<IWheelSkins> skins;

    // Clamps an entry in place: weight to 0..100, an unknown kind to Gem, an icon index
    // outside the kind's pictures to 0.
    void CheckWheelDataForDefaultVariations(FortuneWheelData& data) const;
    // Builds the wheel once: one slice per entry. No entries: nothing is built, an error
    // is logged, and the wheel never spins.
    void AssignDatas(std::vector<FortuneWheelData> dataList);
    // Ignored while spinning or when the wheel has no slices.
    void Spin();
    // Each replaces the listener; both are cleared after every spin's end.
    void OnSpinStart(std::function<void()> listener) { onSpinStartEvent = std::move(listener); }
    void OnSpinEnd(std::function<void(const WheelPiece&)> listener) {
        onSpinEndEvent = std::move(listener);
    }
    bool IsSpinning() const { return _isSpinning; }
    bool HasPieces() const { return !wheelPieces.empty(); }

    const std::vector<WheelPiece>& Pieces() const { return wheelPieces; }
    float PieceAngle() const { return pieceAngle; }
    float HalfPieceAngle() const { return halfPieceAngle; }
    double AccumulatedWeight() const { return accumulatedWeight; }
    // The slice the next draw would give, from the wheel's own generator.
    int GetRandomPieceIndex();
    // Reseeds the wheel's generator (it starts from the standard default seed).
    void SetSeed(std::uint32_t seed) { rand.seed(seed); }
    // The slice of the last spin; -1 before the first.
    int LastPieceIndex() const { return lastPieceIndex; }
    // The disc's angle at the end of a spin to slice i.
    float EndAngle(int index) const { return pieceAngle * static_cast<float>(index) - kSpinTurns; }

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    WheelPiece MakePiece(int index, const FortuneWheelData& data,
                         const std::vector<WheelSkin>& catalogue) const;
    const WheelPieceSpriteData* SpritesOf(game::WheelPieceType type) const;
    void Generate();
    void CalculateWeightsAndIndices();
    void DoShine();
    double NextDouble();

    std::vector<WheelPiece> wheelPieces;
    std::function<void()> onSpinStartEvent;
    std::function<void(const WheelPiece&)> onSpinEndEvent;
    bool _isSpinning = false;
    bool assigned = false;
    float pieceAngle = 0;
    float halfPieceAngle = 0;
    double accumulatedWeight = 0;
    std::mt19937 rand;  // default seed
    std::vector<int> nonZeroChancesIndices;
    platform::Sequence shineSeq;
    int lastPieceIndex = -1;
    float lightClock = 0;
};

}  // namespace game
