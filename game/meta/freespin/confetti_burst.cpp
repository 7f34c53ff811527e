/*
 * Animates a fixed set of images with tweens, giving each a random path, spin and lifetime. Play
 * resets position, angle and opacity before it launches a piece, so the same images can be thrown
 * again, even in mid-flight. The component owns all the tweens, which lets a new throw cancel the
 * old one, and a last delayed call clears the flag and hides the object.
 */
#include "game/meta/freespin/confetti_burst.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/tween/ease.h"
#include "platform/tween/sequence.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/tween_shortcuts.h"

namespace game {

void ConfettiBurst::Play() {
    gameObject()->SetActive(true);
    // This also cancels the previous throw's delayed hide, which would otherwise switch the object
    // off in the middle of the new one.
    platform::Tweens::KillAll(*this);
    playing = true;
    platform::RectTransform* area = platform::RectTransform::Of(gameObject());
    const platform::Vector2 size = area->sizeDelta();
    for (platform::Ref<platform::Image>& ref : pieces) {
        platform::Image* piece = ref.Get();
        if (!piece)
            continue;
        platform::Transform* t = piece->transform();
        platform::RectTransform* rect = platform::RectTransform::Of(piece->gameObject());
        platform::Vector2 from{0, 0};
        platform::Vector2 to{0, 0};
        if (kind == Kind::Burst) {
            const float angle = platform::Random::Range(0.0f, 6.2831853f);
            const float distance = reach * platform::Random::Range(0.45f, 1.0f);
            // The whole burst is shifted down by a quarter of the reach, as if by gravity: with a
            // reach of 360, a full-length piece ends at 270 straight up but at -450 straight down.
            to = {std::cos(angle) * distance, std::sin(angle) * distance - reach * 0.25f};
        } else {
            const float x = platform::Random::Range(-size.x / 2, size.x / 2);
            // Staggered starts up to 240 above the top edge keep the pieces from falling in one
            // row; they end 60 below the bottom.
            from = {x, size.y / 2 + platform::Random::Range(0.0f, 240.0f)};
            to = {x + platform::Random::Range(-160.0f, 160.0f), -size.y / 2 - 60};
        }
        rect->SetAnchoredPosition(from);
        t->SetLocalRotation(platform::Random::Range(0.0f, 360.0f));
        platform::Color colour = piece->color();
        colour.a = 1;
        piece->SetColor(colour);
        // Never longer than seconds, so the hide at seconds + 0.05 comes after the last piece.
        const float life = seconds * platform::Random::Range(0.75f, 1.0f);
        platform::Sequence flight = platform::Tweens::NewSequence(*this);
        flight.Append(
            platform::TweenAnchoredPosition(rect, to, life)
                .SetEase(kind == Kind::Burst ? platform::Ease::OutQuad : platform::Ease::InQuad));
        flight.Join(platform::TweenLocalRotation(t, platform::Random::Range(180.0f, 720.0f), life)
                        .SetRelative());
        platform::Ref<platform::Image> fading = ref;
        // The fade fills the last 40% of the flight: a life of 1.4 fades from 0.84 to 1.4.
        flight.Insert(life * 0.6f,
                      platform::Tweens::Value(*this, 1.0f, 0.0f, life * 0.4f, [fading](float a) {
                          if (platform::Image* p = fading.Get()) {
                              platform::Color c = p->color();
                              c.a = a;
                              p->SetColor(c);
                          }
                      }));
    }
    platform::Ref<ConfettiBurst> self(this);
    platform::Tweens::DelayedCall(*this, seconds + 0.05f, [self] {
        if (ConfettiBurst* burst = self.Get()) {
            burst->playing = false;
            burst->gameObject()->SetActive(false);
        }
    });
}

}  // namespace game
