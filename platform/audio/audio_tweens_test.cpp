/*
 * Steps a test world through source fades and checks the values midway, at the end, after a kill
 * and after the source's object is destroyed.
 */
#include "platform/audio/audio_tweens.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

class AudioTweensTest : public testing::WorldTest {
  protected:
    AudioSource* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
};

TEST_F(AudioTweensTest, VolumeAndPitchReachTheirTargetsAndAreKilledByTheSource) {
    source->SetVolume(1);
    TweenVolume(source, 0.2f, 0.5f).SetEase(Ease::Linear);
    TweenPitch(source, 2, 0.5f).SetEase(Ease::Linear);
    tw.StepSeconds(0.25);
    // Half of the 0.5 s has passed, so linear easing gives 1 + (0.2 - 1) * 0.5 = 0.6.
    EXPECT_NEAR(source->volume(), 0.6f, 0.04f);
    EXPECT_NEAR(source->pitch(), 1.5f, 0.04f);
    EXPECT_EQ(Tweens::KillTarget(*source), 2);
    tw.StepSeconds(0.5);
    // Stepping past the original end shows that the killed fade no longer writes the volume.
    EXPECT_NEAR(source->volume(), 0.6f, 0.04f);

    TweenVolume(source, 0, 0.2f);
    tw.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(source->volume(), 0);
}

TEST_F(AudioTweensTest, AFadeEndsUntouchedWhenTheSourceIsDestroyed) {
    bool completed = false, ended = false;
    TweenVolume(source, 0, 1).OnComplete([&] { completed = true; }).WhenDone([&](bool c) {
        ended = true;
        // Folds in the flag so that completion reported through either callback fails the test.
        completed = completed || c;
    });
    tw.StepSeconds(0.3);
    Destroy(source->gameObject());
    tw.StepSeconds(1);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(TweenVolume(nullptr, 1, 1).IsActive());
}

}  // namespace
}  // namespace platform
