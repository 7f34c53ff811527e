/*
 * Rings the spawner with gems that pop up in turn. SpawnAsync instantiates the template under its
 * own transform, places each gem through RandomCircle and starts its scale tween, then waits half
 * a second before the task ends.
 */
#include "game/gameplay/targets/kesto_spawner.h"

#include <cmath>

#include "platform/async/tasks.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/core/transform.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"

namespace game {

platform::Vector3 KestoSpawner::RandomCircle(platform::Vector3 center, float radius, float angle) {
    float a = angle * platform::kDeg2Rad;
    // Sine feeds x and cosine y, so 0 degrees is the top and 90 gives centre.x + radius at the
    // centre's height.
    return {center.x + std::sin(a) * radius, center.y + std::cos(a) * radius, center.z};
}

platform::Task<void> KestoSpawner::SpawnAsync() {
    platform::Ref<KestoSpawner> self(this);
    if (kestoTemplate) {
        platform::Vector3 centre = transform()->position();
        for (int i = 1; i <= kCount; ++i) {
            platform::GameObject* gem = platform::Instantiate(kestoTemplate, transform());
            if (!gem)
                continue;
            gem->transform()->SetPosition(
                RandomCircle(centre, kRadius, 30.0f * static_cast<float>(i)));
            gem->transform()->SetRotation(0);
            gem->transform()->SetLocalScale({0, 0, 1});
            // Gem 1 waits 0.02 s and gem 11 waits 0.22 s, so the last tween ends at 0.42 s, inside
            // the pause below.
            platform::TweenScale(gem->transform(), kScale, 0.2f)
                .SetEase(platform::Ease::OutBack)
                .SetDelay(0.02f * static_cast<float>(i));
        }
    }
    platform::WaitAwaiter pause = platform::Tasks::Delay(0.5);
    co_await pause;
    (void)self;
}

}  // namespace game
