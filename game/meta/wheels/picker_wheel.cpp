/*
 * Turns a list of configured slices into a wheel, picks one slice by weight and turns the disc to
 * it. AssignDatas corrects each entry, resolves it to a piece, builds the visuals and then the
 * running weight sums that a draw searches. Spin settles the result before the disc moves; the
 * tween only shows it, and its completion hands the piece to the listener. A piece's position in
 * the list is its index for drawing, turning and reporting.
 */
#include "game/meta/wheels/picker_wheel.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "game/foundation/services/kesto.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/material.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {
namespace {

constexpr const char* kShineLocation = "_ShineLocation";
constexpr platform::Color32 kLightOn{255, 240, 170};
constexpr platform::Color32 kLightOff{255, 150, 60};

const char* KindLabel(WheelPieceType type) {
    switch (type) {
        case WheelPieceType::Gem:
            return "GEMS";
        case WheelPieceType::Basic:
            return "SKIN";
        case WheelPieceType::SkipIt:
            return "TICKETS";
        case WheelPieceType::Key:
            return "KEYS";
    }
    return "";
}

}  // namespace

const WheelPieceSpriteData* PickerWheel::SpritesOf(game::WheelPieceType type) const {
    for (const WheelPieceSpriteData& d : m_wheelPieceSpriteDatas)
        if (d.WheelPieceType == type)
            return &d;
    return nullptr;
}

void PickerWheel::CheckWheelDataForDefaultVariations(FortuneWheelData& data) const {
    data.weight = std::clamp(data.weight, 0.0f, 100.0f);
    if (data.rewardType < 0 || data.rewardType >= kWheelPieceTypeCount)
        data.rewardType = 0;
    // The kind is corrected first, so the index is checked against the pictures the slice will
    // use. A kind with no pictures ends with index 0, which is why MakePiece tests for an empty
    // list before indexing.
    const WheelPieceSpriteData* sprites = SpritesOf(static_cast<WheelPieceType>(data.rewardType));
    const int n = sprites ? static_cast<int>(sprites->Sprites.size()) : 0;
    if (data.iconIndex < 0 || data.iconIndex >= n)
        data.iconIndex = 0;
}

// Needs an entry that CheckWheelDataForDefaultVariations has already corrected, since iconIndex is
// used without a range check. For a slice that stays a skin slice, Icon ends up as a skin id;
// otherwise it is a picture name.
WheelPiece PickerWheel::MakePiece(int index, const FortuneWheelData& data,
                                  const std::vector<WheelSkin>& catalogue) const {
    WheelPiece piece;
    piece.Index = index;
    piece.WheelPieceType = static_cast<WheelPieceType>(data.rewardType);
    piece.Amount = data.rewardAmount;
    piece.particleIndex = data.rewardType;
    piece.Chance = data.weight;
    piece.fallbackRewardAmount = data.fallbackRewardAmount;
    const WheelPieceSpriteData* sprites = SpritesOf(piece.WheelPieceType);
    const std::string configured = sprites && !sprites->Sprites.empty()
                                       ? sprites->Sprites[static_cast<std::size_t>(data.iconIndex)]
                                       : std::string();
    if (piece.WheelPieceType != WheelPieceType::Basic) {
        piece.Icon = configured;
        return piece;
    }
    std::vector<const WheelSkin*> candidates;
    for (const WheelSkin& skin : catalogue)
        if (!skin.isUnlocked && !skin.isPendingClaim && skin.isGemSkin)
            candidates.push_back(&skin);
    if (!candidates.empty()) {
        // The configured picture name is compared with skin ids. If it names g1 and g1 is already
        // unlocked, the first remaining candidate in catalogue order is taken. Candidates are not
        // used up, so two slices can offer the same skin.
        auto match = std::find_if(candidates.begin(), candidates.end(),
                                  [&](const WheelSkin* s) { return s->id == configured; });
        piece.Icon = (match != candidates.end() ? *match : candidates.front())->id;
        return piece;
    }
    // No skin left to win: the slice pays its fallback in gems.
    piece.WheelPieceType = WheelPieceType::Gem;
    piece.Amount = data.fallbackRewardAmount;
    if (!m_wheelPieceSpriteDatas.empty() && !m_wheelPieceSpriteDatas.front().Sprites.empty())
        piece.Icon = m_wheelPieceSpriteDatas.front().Sprites.back();
    return piece;
}

void PickerWheel::AssignDatas(std::vector<FortuneWheelData> dataList) {
    if (assigned) {
        platform::Log::Warning("[Picker Wheel] The wheel is built once; a new list is ignored.");
        return;
    }
    // Returns before assigned is set, so a later list with entries can still build the wheel.
    if (dataList.empty()) {
        platform::Log::Error("[Picker Wheel] The wheel has no slices: nothing to spin.");
        return;
    }
    assigned = true;
    if (!skins)
        skins = Kesto::FindImplementation<IWheelSkins>();
    // With no provider the list is empty, and each skin slice falls back to gems.
    const std::vector<WheelSkin> catalogue = skins ? skins->WheelSkins() : std::vector<WheelSkin>{};
    wheelPieces.clear();
    for (std::size_t i = 0; i < dataList.size(); ++i) {
        CheckWheelDataForDefaultVariations(dataList[i]);
        wheelPieces.push_back(MakePiece(static_cast<int>(i), dataList[i], catalogue));
    }
    // Integer division gives whole degrees: 8 slices get 45 with a half of 22.5, 7 slices get 51.
    // Both angles must be set before Generate, which places everything by them.
    pieceAngle = static_cast<float>(360 / static_cast<int>(wheelPieces.size()));
    halfPieceAngle = pieceAngle / 2;
    Generate();
    CalculateWeightsAndIndices();
    DoShine();
}

void PickerWheel::Generate() {
    const int count = static_cast<int>(wheelPieces.size());
    // Runs from 0 at piecesMin to 1 at piecesMax; equal limits are handled apart to avoid dividing
    // by zero. More slices mean smaller content: with the default sizes and limits, 7 slices give
    // t = 0.5 and 112.5 by 179.5.
    const float t = piecesMax == piecesMin
                        ? 0.0f
                        : std::clamp(static_cast<float>(count - piecesMin) /
                                         static_cast<float>(piecesMax - piecesMin),
                                     0.0f, 1.0f);
    const platform::Vector2 contentSize{
        pieceMinSize.x + (pieceMaxSize.x - pieceMinSize.x) * (1 - t),
        pieceMinSize.y + (pieceMaxSize.y - pieceMinSize.y) * (1 - t)};
    const std::size_t colours = sliceColours.size();
    for (int i = 0; i < count; ++i) {
        WheelPiece& piece = wheelPieces[static_cast<std::size_t>(i)];
        const float turn = pieceAngle * static_cast<float>(i);
        if (wedgePrefab && wedgesParent && colours > 0) {
            if (platform::GameObject* wedge =
                    platform::Instantiate(wedgePrefab, wedgesParent.Get())) {
                std::size_t c = static_cast<std::size_t>(i) % colours;
                // Never the first slice's colour beside it when the count wraps round.
                if (i == count - 1 && i > 0 && c == 0)
                    c = colours > 1 ? 1 : 0;
                if (auto* image = wedge->GetComponent<platform::Image>()) {
                    image->SetColor(sliceColours[c].ToColor());
                    image->SetFillAmount(pieceAngle / 360);
                }
                // Offset by half a slice so that the sector's edge meets a divider. For slice 2 of
                // 8 the content is at -90 and the sector at -67.5, the same angle as the divider
                // that slice 1 sets.
                wedge->transform()->SetLocalRotation(-turn + halfPieceAngle);
            }
        }
        if (wheelPiecePrefab && wheelPiecesParent) {
            if (platform::GameObject* slice =
                    platform::Instantiate(wheelPiecePrefab, wheelPiecesParent.Get())) {
                slice->transform()->SetLocalPosition({0, 0, 0});
                if (slice->transform()->childCount() > 0)
                    if (auto* rt = platform::RectTransform::Of(
                            slice->transform()->GetChild(0)->gameObject()))
                        rt->SetSizeDelta(contentSize);
                auto* controller = slice->GetComponentInChildren<WheelPieceController>();
                piece.WheelPieceController = platform::Ref<WheelPieceController>(controller);
                if (controller) {
                    const bool skin = piece.WheelPieceType == WheelPieceType::Basic;
                    // A skin slice shows a gift until the catalogue draws the skin.
                    controller->InjectTexture(skin ? std::string("gift") : piece.Icon,
                                              std::to_string(piece.Amount));
                    if (controller->m_wheelRewardText)
                        controller->m_wheelRewardText->SetText(KindLabel(piece.WheelPieceType));
                    // Here piece.Icon is a skin id, so the catalogue draws it; without a provider
                    // or an icon image this step is skipped.
                    if (skin && skins && controller->m_imageIcon)
                        skins->DrawWheelSkin(piece.Icon, controller->m_imageIcon->transform());
                }
                slice->transform()->SetLocalRotation(-turn);
            }
        }
        if (linePrefab && linesParent)
            if (platform::GameObject* line = platform::Instantiate(linePrefab, linesParent.Get()))
                line->transform()->SetLocalRotation(-(turn + halfPieceAngle));
    }
}

// Stores running sums: chances 10, 0, 30 become weights 10, 10, 40 with a total of 40, and indices
// 0 and 2 are listed as non-zero. When all are zero an error is logged, the pieces stay, and a
// spin lands on slice 0.
void PickerWheel::CalculateWeightsAndIndices() {
    accumulatedWeight = 0;
    nonZeroChancesIndices.clear();
    for (std::size_t i = 0; i < wheelPieces.size(); ++i) {
        WheelPiece& piece = wheelPieces[i];
        accumulatedWeight += piece.Chance;
        piece._weight = accumulatedWeight;
        piece.Index = static_cast<int>(i);
        if (piece.Chance > 0)
            nonZeroChancesIndices.push_back(static_cast<int>(i));
    }
    if (nonZeroChancesIndices.empty())
        platform::Log::Error("You can't set all pieces chance to zero");
}

void PickerWheel::DoShine() {
    if (!circleBg)
        return;
    const platform::Material* current = circleBg->materialForRendering();
    // Animates a copy, so other users of the same material keep their own shine position.
    auto own = std::make_shared<platform::Material>(current ? *current
                                                            : *platform::Material::DefaultShine());
    own->SetFloat(kShineLocation, 0);
    circleBg->SetSharedMaterial(own);
    shineSeq.Kill();
    shineSeq = platform::Tweens::NewSequence(*this)
                   .Append(platform::TweenMaterialFloat(own, kShineLocation, 1, 2.5f, this))
                   .SetEase(platform::Ease::InSine)
                   .SetDelay(platform::Random::Range(1.5f, 2.5f))
                   .SetLoops(-1, platform::LoopType::Restart);
}

double PickerWheel::NextDouble() {
    return static_cast<double>(rand()) / 4294967296.0;  // [0, 1)
}

int PickerWheel::GetRandomPieceIndex() {
    // Takes the first running sum that reaches the target: with 10, 10, 40 a target of 25 gives
    // slice 2 and a target of 10 gives slice 0. A zero-chance slice repeats the sum before it and
    // is passed over, except at the front when the target is exactly 0. Each call advances the
    // generator.
    const double target = NextDouble() * accumulatedWeight;
    for (std::size_t i = 0; i < wheelPieces.size(); ++i)
        if (wheelPieces[i]._weight >= target)
            return static_cast<int>(i);
    return 0;
}

void PickerWheel::Spin() {
    if (_isSpinning)
        return;
    if (wheelPieces.empty()) {
        platform::Log::Error("[Picker Wheel] The wheel has no slices: nothing to spin.");
        return;
    }
    // Set before the listener runs, so a Spin called from it is ignored.
    _isSpinning = true;
    if (onSpinStartEvent)
        onSpinStartEvent();
    int index = GetRandomPieceIndex();
    // Covers a target of exactly 0 with a zero-chance first slice: one of the non-zero slices is
    // drawn instead, each with equal probability.
    if (wheelPieces[static_cast<std::size_t>(index)].Chance <= 0 && !nonZeroChancesIndices.empty())
        index = nonZeroChancesIndices[static_cast<std::size_t>(
            std::uniform_int_distribution<std::size_t>(0, nonZeroChancesIndices.size() - 1)(rand))];
    lastPieceIndex = index;
    if (!wheelCircle) {
        platform::Log::Error("[Picker Wheel] No disc to turn.");
        _isSpinning = false;
        return;
    }
    platform::Ref<PickerWheel> self(this);
    // For slice 2 of 8 the end angle is 90 - 1800 = -1710, which is five full turns and 90 degrees
    // that cancel the slice's own -90.
    platform::TweenLocalRotation(wheelCircle.Get(), EndAngle(index),
                                 static_cast<float>(spinDuration),
                                 platform::RotateMode::FastBeyond360)
        .SetEase(platform::Ease::InOutQuart)
        .SetOwner(this)
        .OnComplete([self, index] {
            if (!self)
                return;
            // Cleared before the end listener runs, so that listener can start the next spin.
            self->_isSpinning = false;
            const WheelPiece piece = self->wheelPieces[static_cast<std::size_t>(index)];
            // Listeners are for one spin; the next needs its own.
            auto onEnd = std::move(self->onSpinEndEvent);
            // Cleared before the call, so listeners that onEnd registers for the next spin are
            // kept.
            self->onSpinEndEvent = nullptr;
            self->onSpinStartEvent = nullptr;
            if (onEnd)
                onEnd(piece);
            platform::Log::Info(fmt::format("piece amount : {} piece type : {}", piece.Amount,
                                            WheelPieceTypeName(piece.WheelPieceType)));
        });
}

void PickerWheel::Update() {
    // The rim lights chase, faster while the disc turns.
    lightClock += platform::Time::deltaTime();
    const float period = _isSpinning ? 0.12f : 0.45f;
    // The phase flips once per period. At a clock of 0.5 and a period of 0.45 the quotient
    // truncates to 1, so phase is false and the lamps with odd indices are lit.
    const bool phase = static_cast<int>(lightClock / period) % 2 == 0;
    for (std::size_t i = 0; i < rimLights.size(); ++i)
        if (rimLights[i])
            rimLights[i]->SetColor(((i % 2 == 0) == phase ? kLightOn : kLightOff).ToColor());
}

void PickerWheel::OnDestroy() {
    // The shine loops without end, so it has to be stopped here.
    shineSeq.Kill();
}

}  // namespace game
