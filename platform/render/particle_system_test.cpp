/*
 * Exercises a particle emitter through its public calls: bursts, steady rate, ageing, gravity,
 * fade, the particle cap and the triangles it draws. Settings are filled in first and handed to
 * Make, which puts them on a fresh object. From there a test either calls Play and lets the test
 * world's clock drive the component, or calls Emit and Simulate directly, which needs neither Play
 * nor the clock.
 */
#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/render/render_settings.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

class ParticleSystemTest : public testing::WorldTest {
  protected:
    ParticleSystem* Make(ParticleSystem::Settings s) {
        GameObject* go = GameObject::Create("fx");
        auto* ps = go->AddComponent<ParticleSystem>();
        // Settings arrive after the component has been added, so the tests start emission
        // themselves with Play or Emit.
        ps->settings() = std::move(s);
        return ps;
    }
};

TEST_F(ParticleSystemTest, BurstLivesItsLifetimeThenStops) {
    ParticleSystem::Settings s;
    s.bursts = {{0, 12}, {0.5f, 3}};
    s.startLifetime = 1;
    s.duration = 1;
    auto* ps = Make(s);
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 12);  // the time-0 burst leaves at once
    EXPECT_TRUE(ps->isPlaying());
    // At 0.55 s the second burst has left and the first is still alive: 12 + 3.
    tw.StepSeconds(0.55);
    EXPECT_EQ(ps->particleCount(), 15);
    tw.StepSeconds(0.5);  // the first burst has lived its second
    EXPECT_EQ(ps->particleCount(), 3);
    // About 1.65 s in: the second burst, born at 0.5 s, ended near 1.5 s, and the one-second cycle
    // is over too.
    tw.StepSeconds(0.6);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->IsRunning());
}

TEST_F(ParticleSystemTest, GravitySpeedColourAndFade) {
    ParticleSystem::Settings s;
    s.startSpeed = 0;
    s.gravityModifier = 1;
    s.startColor = {1, 0.5f, 0, 1};
    s.startLifetime = 2;
    auto* ps = Make(s);
    ps->Emit(1);
    ps->Simulate(1);
    ASSERT_EQ(ps->particleCount(), 1);
    const Particle& p = ps->particles()[0];
    EXPECT_NEAR(p.velocity.y, -9.81f, 1e-3f);
    // Exact free fall gives -4.905 and updating the speed first gives -9.81, so the bound accepts
    // either way of integrating.
    EXPECT_LT(p.position.y, -4);
    // Age 1 of lifetime 2 leaves half the alpha.
    EXPECT_NEAR(p.CurrentColor(true).a, 0.5f, 1e-4f);
    EXPECT_EQ(p.CurrentColor(false), s.startColor);

    ParticleSystem::Settings up;
    up.startSpeed = 3;
    up.spreadAngle = 0;  // straight up
    auto* fountain = Make(up);
    fountain->Emit(1);
    fountain->Simulate(0.5f);
    EXPECT_NEAR(fountain->particles()[0].position.y, 1.5f, 1e-3f);
    EXPECT_NEAR(fountain->particles()[0].position.x, 0, 1e-3f);
}

TEST_F(ParticleSystemTest, RateLoopStopAndBudget) {
    ParticleSystem::Settings s;
    s.rateOverTime = 10;
    s.loop = true;
    // Long enough that no particle dies during the test, so the count shows emission and the cap
    // alone.
    s.startLifetime = 100;
    s.maxParticles = 40;
    auto* ps = Make(s);
    ps->Play();
    tw.StepSeconds(2);
    EXPECT_NEAR(ps->particleCount(), 20, 1);
    tw.StepSeconds(5);
    // Seven seconds at 10 per second would make 70 without the cap.
    EXPECT_EQ(ps->particleCount(), 40);  // capped
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 40);  // live ones finish their lives
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);

    world().Service<RenderSettings>().SetQualityLevel(0);  // half the budget
    ps->Play();
    // Six seconds would give 60, enough to reach the halved cap of 20.
    tw.StepSeconds(6);
    EXPECT_EQ(ps->particleCount(), 20);
}

TEST_F(ParticleSystemTest, LeavesTheSharedRandomSequenceAlone) {
    auto before = Random::state();
    ParticleSystem::Settings s;
    s.bursts = {{0, 50}};
    s.startSizeRandom = 0.5f;
    Make(s)->Play();
    Step(3);
    EXPECT_EQ(Random::state(), before);
}

TEST_F(ParticleSystemTest, DrawsInTheWorldUnlessOnACanvas) {
    ParticleSystem::Settings s;
    s.bursts = {{0, 5}};
    auto* ps = Make(s);
    ps->Play();
    RenderList list;
    RenderContext ctx;
    ctx.screenWidth = ctx.screenHeight = 100;
    ps->Draw(list, ctx);
    // Each of the five sprites is a quad of two triangles.
    EXPECT_EQ(list.triangleCount(), 10u);
    EXPECT_TRUE(ps->DrawsInWorld());
    ps->settings().drawOnCanvas = true;
    EXPECT_FALSE(ps->DrawsInWorld());
}

}  // namespace
}  // namespace platform
