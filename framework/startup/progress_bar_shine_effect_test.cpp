#include "framework/startup/progress_bar_shine_effect.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/async/scheduler.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/testing/test_world.h"
#include "platform/ui/rect_transform.h"

namespace framework {
namespace {

class ShineTest : public platform::testing::WorldTest {};

TEST_F(ShineTest, SweepsFromStartToEndInGameTimeThenPausesAndSweepsAgain) {
    world().Service<platform::Scheduler>();
    auto* go = platform::GameObject::Create("Shine");
    auto* rect = platform::RectTransform::Of(go);
    rect->SetAnchoredPosition({-320, 7});
    go->AddComponent<ProgressBarShineEffect>();
    platform::Time::SetTimeScale(0.5f);  // the sweep and the pause follow game time
    Step();

    struct Sample {
        double time;
        float x, y;
    };
    std::vector<Sample> samples;
    const double begin = platform::Time::timeAsDouble();
    while (platform::Time::timeAsDouble() - begin < 2.0) {
        Step();
        samples.push_back({platform::Time::timeAsDouble() - begin, rect->anchoredPosition().x,
                           rect->anchoredPosition().y});
    }

    const double frame = tw.fixedDelta() * 0.5;  // game time of one frame
    double firstEnd = -1;
    double restart = -1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        EXPECT_FLOAT_EQ(s.y, 7.0f) << s.time;
        EXPECT_GE(s.x, -320.0f);
        EXPECT_LE(s.x, 320.0f);
        if (firstEnd < 0 && s.x == 320.0f)
            firstEnd = s.time;
        if (firstEnd >= 0 && restart < 0 && s.x < 0)
            restart = s.time;
        if (firstEnd < 0 && i > 0) {
            EXPECT_GT(s.x, samples[i - 1].x) << s.time;  // one steady sweep to the end
        }
    }
    ASSERT_GT(firstEnd, 0);
    ASSERT_GT(restart, 0);
    EXPECT_NEAR(firstEnd, 0.75, 2 * frame);
    // It rests at the end for the 0.15 s pause, then starts again from the start side.
    EXPECT_NEAR(restart - firstEnd, 0.15, 3 * frame);
}

}  // namespace
}  // namespace framework
