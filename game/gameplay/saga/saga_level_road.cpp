/*
 * Dresses a road cell for one level each time the list binds it. Init turns the list position into
 * a level, compares it with the current level to choose the condition, and then sets the look and
 * the tooltip, which both read that condition. Cells are reused, so a branch has to undo whatever
 * an earlier level may have left: colours, fill, glow, icon and scale. The data service remembers
 * up to which level the road has been animated, so a finished road fills once and is shown full
 * afterwards.
 */
#include "game/gameplay/saga/saga_level_road.h"

#include <fmt/format.h>

#include "game/foundation/player/data_service.h"
#include "game/foundation/services/kesto.h"
#include "game/gameplay/saga/saga_map_manager.h"
#include "game/gameplay/saga/saga_service.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {

// The index counts from 1 at the top of the list, while currentLevelID counts levels from 0. The
// condition and _currentLevelIndex must be set before ApplyCondition and SetRightTooltip, which
// read them.
void SagaLevelRoad::Init(SagaMapManager* sagaMapManager, int index, int currentLevelID,
                         int sagaRoadCount, bool isHard, bool canActivateTooltipRight,
                         const SagaMetaData* sagaMetaData) {
    _sagaMapManager = sagaMapManager;
    _currentLevelNumber = currentLevelID;
    // With 9999 cells, index 9992 gives level 7, which the label shows as 8.
    const int level = sagaRoadCount - index;
    if (level == currentLevelID) {
        _roadCondition = RoadCondition::Current;
        if (sagaMapManager)
            sagaMapManager->SetCurrentLevelVisible(true);
    } else if (level > currentLevelID) {
        _roadCondition = RoadCondition::Locked;
    } else {
        _roadCondition = RoadCondition::Completed;
    }
    _currentLevelIndex = level + 1;
    if (platform::Text* text = levelIndex.Get())
        text->SetText(fmt::format("{0}", level + 1));
    ApplyCondition(isHard);
    if (platform::GameObject* tag = toolTipLeftImage.Get())
        tag->SetActive(isHard && _roadCondition != RoadCondition::Completed);
    SetRightTooltip(canActivateTooltipRight, sagaMetaData);
    if (platform::RecyclingList* list = _scroller.Get())
        normalizedPos = list->NormalizedScrollPosition();
}

// Ends both kinds of glow animation: the repeating sequence held in _shineSeq, and the single fade
// of a completed level, which is not part of that sequence and is found by its target.
void SagaLevelRoad::StopShine(bool complete) {
    if (_shineSeq.IsActive())
        _shineSeq.Kill(complete);
    _shineSeq = {};
    if (platform::GameObject* glow = shine.Get())
        platform::Tweens::KillTarget(*glow->transform());
}

void SagaLevelRoad::ApplyCondition(bool isHard) {
    // Only the bottom cell, the one labelled 1, shows the long road piece.
    if (platform::GameObject* road = fakeLongImage.Get())
        road->SetActive(_currentLevelIndex == 1);
    platform::Image* button = levelButton.Get();
    platform::Text* text = levelIndex.Get();
    platform::Image* fill = fillImage.Get();
    platform::GameObject* glow = shine.Get();
    platform::Transform* glowTransform = glow ? glow->transform() : nullptr;
    // A fill still running from the cell's previous level would overwrite the amount set below.
    if (fill)
        platform::Tweens::KillTarget(*fill);

    switch (_roadCondition) {
        case RoadCondition::Locked: {
            if (button)
                button->SetColor(
                    (isHard ? hardLevelLockedButtonSprite : lockedButtonSprite).ToColor());
            if (text)
                text->SetColor(lockedTextColor.ToColor());
            if (fill)
                fill->SetFillAmount(0);
            StopShine(true);
            if (glow) {
                glowTransform->SetLocalScale({1, 1, 1});
                glow->SetActive(false);
            }
            break;
        }
        case RoadCondition::Current: {
            if (button)
                button->SetColor((isHard ? hardLevelButtonSprite : completeButtonSprite).ToColor());
            if (text)
                text->SetColor(defaultColor.ToColor());
            if (fill)
                fill->SetFillAmount(0);
            StopShine(false);
            if (glow) {
                glowTransform->SetLocalScale({1, 1, 1});
                glow->SetActive(true);
                // One pulse lasts 8 s: 4 s up to a scale of 1.15 and 4 s back to 1. It repeats
                // until StopShine ends it.
                _shineSeq = platform::Tweens::NewSequence(*this);
                _shineSeq.Append(platform::TweenScale(glowTransform, 1 + kGlowGrowth, kGlowSeconds)
                                     .SetEase(platform::Ease::InOutSine));
                _shineSeq.Append(platform::TweenScale(glowTransform, 1.0f, kGlowSeconds)
                                     .SetEase(platform::Ease::InOutSine));
                _shineSeq.SetLoops(-1);
            }
            if (platform::GameObject* icon = fakePlayerIcon.Get())
                icon->SetActive(true);
            transform()->SetLocalScale({kCurrentScale, kCurrentScale, 1});
            // Returns early because the shared ending below hides the player's icon and resets the
            // enlarged scale.
            return;
        }
        case RoadCondition::Completed:
        case RoadCondition::Default: {
            if (button)
                button->SetColor(completeButtonSprite.ToColor());
            if (text)
                text->SetColor(defaultColor.ToColor());
            StopShine(true);
            // An earlier fade may have shrunk the glow towards 0, so the scale is restored before
            // the next fade or pulse.
            if (glowTransform)
                glowTransform->SetLocalScale({1, 1, 1});
            platform::Ref<DataService> data = Kesto::GetService<DataService>();
            // Without a data service this is 0, which is below every completed cell's index, so
            // each one animates whenever it is bound.
            const int last = data ? data->LastAnimatedSagaRoadIndex() : 0;
            // The stored value is a level number from 0 and the cell's index counts from 1. With 4
            // stored and level 5 current, level 4 has index 5 and fills, while level 3 has index 4
            // and is shown full.
            if (last < _currentLevelIndex && fill) {
                // The level just completed: its road fills while its glow fades away.
                fill->SetFillAmount(0);
                // The road is full 0.8 s after binding: 0.3 s of delay and 0.5 s of filling.
                platform::TweenFillAmount(fill, 1, kFillSeconds).SetDelay(kFillDelay);
                if (glow) {
                    glow->SetActive(true);
                    // The fade lasts 4 s and the glow may be gone by then, so the callback asks
                    // the reference again instead of keeping the raw pointer.
                    platform::Ref<platform::GameObject> glowRef(glow);
                    platform::TweenScale(glowTransform, 0.0f, kGlowSeconds)
                        .SetEase(platform::Ease::InOutSine)
                        .OnComplete([glowRef] {
                            if (platform::GameObject* g = glowRef.Get())
                                g->SetActive(false);
                        });
                }
            } else {
                if (fill)
                    fill->SetFillAmount(1);
                if (glow)
                    glow->SetActive(false);
            }
            // Written after the comparison above. A completed cell's index is at most the current
            // level number, so completed cells bound after this one no longer animate.
            if (data)
                data->SetLastAnimatedSagaRoadIndex(_currentLevelNumber);
            break;
        }
    }
    if (platform::GameObject* icon = fakePlayerIcon.Get())
        icon->SetActive(false);
    transform()->SetLocalScale({1, 1, 1});
}

// A level still ahead or being played shows the tooltip if it has a key or a feature that is not
// yet unlocked. The locked feature's sprite wins over the key; the key sprite stands in when the
// entry has no sprite or is already unlocked. Without a saga service an entry counts as locked.
void SagaLevelRoad::SetRightTooltip(bool canActivate, const SagaMetaData* entry) {
    platform::GameObject* tooltip = toolTipRightObject.Get();
    if (!tooltip)
        return;
    if (_roadCondition == RoadCondition::Completed) {
        tooltip->SetActive(false);
        return;
    }
    platform::Ref<SagaService> saga = Kesto::GetService<SagaService>();
    const bool unlocked = entry && saga && saga->IsFeatureUnlocked(entry->tileID, 0);
    if (!canActivate && (!entry || unlocked)) {
        tooltip->SetActive(false);
        return;
    }
    tooltip->SetActive(true);
    tooltipSprite = entry && !entry->tileSprite.empty() && !unlocked ? entry->tileSprite : key;
    if (platform::Image* image = toolTipRightImage.Get())
        image->SetSprite(tooltipSprite);
}

void SagaLevelRoad::SetSkin(const char* sprite) {
    if (platform::GameObject* icon = fakePlayerIcon.Get())
        if (auto* image = icon->GetComponent<platform::Image>()) {
            image->SetSprite(sprite);
            // Comes after SetSprite so that the size is taken from the new sprite.
            image->SetNativeSize();
        }
}

bool SagaLevelRoad::IsHardTagShown() const {
    const platform::GameObject* tag = toolTipLeftImage.Get();
    return tag && tag->activeSelf();
}

bool SagaLevelRoad::IsTooltipShown() const {
    const platform::GameObject* tooltip = toolTipRightObject.Get();
    return tooltip && tooltip->activeSelf();
}

// Only the current level's cell lowers the flag that Init raised; other cells leaving the view
// must not touch it.
void SagaLevelRoad::OnDisable() {
    if (_roadCondition == RoadCondition::Current)
        if (SagaMapManager* manager = _sagaMapManager.Get())
            manager->SetCurrentLevelVisible(false);
}

void SagaLevelRoad::OnDestroy() {
    // The pulse has no end of its own, so it is stopped together with the cell.
    StopShine(false);
}

}  // namespace game
