/*
 * Paints key slots either at once, by comparing the slot index with the count, or through a
 * staggered pop that PlayTween builds for one slot. The tint on the image is the sole record of
 * whether a slot is lit.
 */
#include "game/ui/hud/key_indicator_handler.h"

#include "platform/core/transform.h"
#include "platform/tween/sequence.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

void KeyIndicatorHandler::SetKeyCount(int count, bool isFilled) {
    const int n = static_cast<int>(keyImages.size());
    for (int k = 0; k < n; ++k) {
        // A refill pops the whole row and ignores the count.
        if (isFilled) {
            PlayTween(k);
            continue;
        }
        if (platform::Image* image = keyImages[static_cast<std::size_t>(k)].Get())
            image->SetColor((k < count ? keyOn : keyOff).ToColor());
    }
}

void KeyIndicatorHandler::PlayTween(int index) {
    if (index < 0 || index >= static_cast<int>(keyImages.size()))
        return;
    platform::Image* image = keyImages[static_cast<std::size_t>(index)].Get();
    if (!image)
        return;
    image->SetColor(keyOff.ToColor());
    platform::Transform* t = image->transform();
    // Ends a pop still running on this slot, so two sequences never fight over its scale.
    platform::Tweens::Kill(platform::TweenId(t));
    t->SetLocalScale({0, 0, 1});
    platform::Ref<platform::Image> slot(image);
    const platform::Color32 on = keyOn;
    platform::Sequence seq = platform::Tweens::NewSequence(*this);
    seq.SetId(platform::TweenId(t));
    // Slot 2 waits 0.4 s and is full size at 0.65 s.
    seq.AppendInterval(index * kStagger);
    seq.OnStart([slot, on] {
        if (platform::Image* i = slot.Get())
            i->SetColor(on.ToColor());
    });
    seq.Append(platform::TweenScale(t, 1.0f, kPopSeconds).SetEase(platform::Ease::OutBack));
}

bool KeyIndicatorHandler::IsLit(int index) const {
    if (index < 0 || index >= static_cast<int>(keyImages.size()))
        return false;
    const platform::Image* image = keyImages[static_cast<std::size_t>(index)].Get();
    // With the default tints, keyOn has red 1.0 and keyOff about 0.34, so 0.9 parts them.
    return image && image->color().r > 0.9f && image->color().a > 0.9f;
}

}  // namespace game
