/*
 * Runs the quality service and the frame-rate counter in a simulated world where each test chooses
 * the frame times, so every change of level can be pinned to an exact frame. Build makes the
 * services object around a shared settings record, RunUntil plays frames at a steady rate, and the
 * tests then compare the engine's level, the stored level and the log. Preferences outlast
 * tw.Restart while the world's own state does not, which is how a second launch is played. The
 * counter has its own tests at the end.
 */
#include "game/foundation/app/optimization_service.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "framework/config/kesto_standard_setup_configs.h"
#include "game/foundation/app/fps_counter.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/render_settings.h"
#include "platform/storage/preferences.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

using platform::Preferences;

// Has to match the prefix and suffix the service joins in QualityKey, or the tests would write to
// a key it never reads.
constexpr const char* kLevelKey = "Kesto.OptimizationService.CurrentQualityLevel";
constexpr int kHigh = 2;  // the engine's top level, where a fresh world starts

// The unscaled frame time whose measured rate is exactly fps.
float DeltaFor(int fps) {
    float delta = 1.0f / static_cast<float>(fps);
    // The counter cuts the rate down to a whole number, so a rounded 1/fps could read one too low,
    // such as 44 for 45. Shrinking the delta by the smallest float step lifts the rate until it
    // reads fps.
    while (static_cast<int>(1.0f / delta) < fps)
        delta = std::nextafter(delta, 0.0f);
    return delta;
}

class OptimizationServiceTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override { configs = std::make_shared<framework::KestoStandardSetupConfigs>(); }

    // The services object as the main scene holds it: the service and its counter.
    void Build(bool withCounter = true) {
        world().BeginConstruction();
        platform::GameObject* go = platform::GameObject::Create("Services");
        optimization = go->AddComponent<OptimizationService>();
        // The settings are injected before EndConstruction, because Initialize already reads them
        // to decide whether to run at all.
        optimization->InjectDependencies({{configs}});
        counter = withCounter ? go->AddComponent<FPSCounter>() : nullptr;
        world().EndConstruction();
    }
    // Frames at a steady rate up to and including frame `frame`.
    void RunUntil(int frame, int fps) {
        // The target is an absolute frame number, so only the missing frames are played; a target
        // already reached plays none.
        int frames = frame - static_cast<int>(platform::Time::frameCount());
        if (frames > 0)
            tw.StepWithDelta(DeltaFor(fps), frames);
    }
    platform::RenderSettings& Quality() { return world().Service<platform::RenderSettings>(); }

    // The service gets this same object, so a test can change a setting here while the service
    // runs.
    std::shared_ptr<framework::KestoStandardSetupConfigs> configs;
    OptimizationService* optimization = nullptr;
    FPSCounter* counter = nullptr;
};

// A stretch at one steady rate and the level expected at its last frame.
struct Segment {
    int fps;
    int untilFrame;
    int expectedLevel;
};

struct AdaptiveCase {
    const char* name;
    int storedLevel;  // -1: nothing stored
    bool withCounter;
    std::vector<Segment> segments;
    int increases;
    int decreases;
};

TEST_F(OptimizationServiceTest, QualityStepsWithTheMeasuredFrameRate) {
    // The first case shows the limits: an average of 45 is not above the threshold, so nothing
    // rises at frame 251, and falls come at frames 300 and 600, one interval apart. In the sixth,
    // the rise at frame 251 moves the next possible fall to 251 + 300 = 551.
    const AdaptiveCase cases[] = {
        {"average 45: no rise at start, one step down at frame 300, the next 300 frames later",
         -1,
         true,
         {{45, 251, 2}, {45, 299, 2}, {45, 300, 1}, {45, 599, 1}, {45, 600, 0}, {45, 1500, 0}},
         0,
         2},
        {"average 46: one step up at the end of the start wait, no further rise",
         0,
         true,
         {{46, 250, 0}, {46, 251, 1}, {46, 2000, 1}},
         1,
         0},
        {"level 0 with a low average: nothing changes", 0, true, {{20, 1500, 0}}, 0, 0},
        {"top level with a high average: nothing to raise", -1, true, {{60, 1500, 2}}, 0, 0},
        {"after a fall the level never rises again", 2, true, {{45, 300, 1}, {60, 2000, 1}}, 0, 1},
        {"a rise at start resets the interval of the next fall",
         1,
         true,
         {{46, 251, 2}, {40, 550, 2}, {40, 551, 1}},
         1,
         1},
        {"no counter on the object: the quality never changes",
         1,
         false,
         {{20, 1000, 1}, {60, 2000, 1}},
         0,
         0},
    };
    for (const AdaptiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        tw.Restart();
        // The stored level would otherwise carry over from the case before, since a restart keeps
        // it.
        Preferences::DeleteAll();
        // Has to come before Build, where the service starts and reads the stored level.
        if (c.storedLevel >= 0)
            Preferences::SetInt(kLevelKey, c.storedLevel);
        tw.ClearLog();
        Build(c.withCounter);
        for (const Segment& s : c.segments) {
            RunUntil(s.untilFrame, s.fps);
            EXPECT_EQ(Quality().GetQualityLevel(), s.expectedLevel) << "at frame " << s.untilFrame;
            EXPECT_EQ(optimization->CurrentQualityLevel(), s.expectedLevel)
                << "stored, at frame " << s.untilFrame;
        }
        // The counts catch a step up and back down that would leave the same level at each
        // checkpoint.
        EXPECT_EQ(tw.LogCount("Quality Level increased..."), c.increases);
        EXPECT_EQ(tw.LogCount("Quality Level decreased..."), c.decreases);
    }
}

TEST_F(OptimizationServiceTest, StartAppliesTheStoredLevelAndLogsIt) {
    Preferences::SetInt(kLevelKey, 0);
    Build();
    EXPECT_EQ(Quality().GetQualityLevel(), 0);
    EXPECT_TRUE(tw.LogContains("Quality Level set at start...", platform::LogLevel::Info));
    EXPECT_TRUE(tw.LogContains("Current Quality Level: Low", platform::LogLevel::Info));
    EXPECT_TRUE(tw.LogContains("Frames Since Start: 0", platform::LogLevel::Info));
}

TEST_F(OptimizationServiceTest, AFallIsStoredForTheNextLaunchWhereTheStartMayRaiseItAgain) {
    Build();
    // Leaves level 1 in the preferences, which the second launch below has to pick up.
    RunUntil(300, 45);
    ASSERT_EQ(Quality().GetQualityLevel(), 1);

    tw.Restart();
    ASSERT_EQ(Quality().GetQualityLevel(), kHigh) << "a fresh engine starts at its top level";
    Build();
    EXPECT_EQ(Quality().GetQualityLevel(), 1);
    EXPECT_TRUE(tw.LogContains("Current Quality Level: Medium"));
    // An average of 46 at the end of the start wait lifts the level from 1 to 2, which the lock
    // would have prevented had it survived the restart.
    RunUntil(251, 46);
    EXPECT_EQ(Quality().GetQualityLevel(), kHigh) << "the lock of the last launch is gone";
    EXPECT_EQ(Preferences::GetInt(kLevelKey), kHigh);
}

TEST_F(OptimizationServiceTest, SwitchedOffRemotelyTheCounterIsOffAndTheStoredLevelIsNotApplied) {
    configs->data.isOptimizationEnabled = false;
    Preferences::SetInt(kLevelKey, 0);
    Build();
    EXPECT_FALSE(counter->enabled());
    RunUntil(1500, 20);
    // The engine keeps its own top level and the stored 0 stays as it was, so neither value
    // overwrites the other.
    EXPECT_EQ(Quality().GetQualityLevel(), kHigh);
    EXPECT_EQ(Preferences::GetInt(kLevelKey), 0);
    EXPECT_FALSE(tw.LogContains("Quality Level set at start..."));
    EXPECT_FALSE(tw.LogContains("Quality Level decreased..."));
}

TEST_F(OptimizationServiceTest, RemoteSettingsAreReadOnEveryUse) {
    configs->data.lowFPSFramesToIgnoreAtStart = 10;
    configs->data.qualityUpdateInterval = 50;
    configs->data.lowFPSThreshold = 55;
    Build();
    // With an interval of 50 counted from frame 0, frame 49 is one too early and frame 50 is the
    // first that may fall. The 60-frame range is not full yet, so its zeros hold the average below
    // 50, well under the threshold of 55.
    RunUntil(49, 50);
    EXPECT_EQ(Quality().GetQualityLevel(), kHigh);
    RunUntil(50, 50);
    EXPECT_EQ(Quality().GetQualityLevel(), 1);
    // Switched off while running: without this, the next fall would be due at frame 100 and level
    // 1 could not last until frame 500.
    configs->data.isOptimizationEnabled = false;
    RunUntil(500, 50);
    EXPECT_EQ(Quality().GetQualityLevel(), 1);
}

TEST_F(OptimizationServiceTest, AStoredLevelOutOfRangeIsReportedAndKeptInRange) {
    // One value above the range and one below it, each moved to the nearer end and written back.
    for (auto [stored, kept] : {std::pair{7, kHigh}, std::pair{-3, 0}}) {
        SCOPED_TRACE(stored);
        tw.Restart();
        Preferences::SetInt(kLevelKey, stored);
        tw.ClearLog();
        Build();
        EXPECT_EQ(Quality().GetQualityLevel(), kept);
        EXPECT_EQ(Preferences::GetInt(kLevelKey), kept);
        EXPECT_TRUE(tw.LogContains("Stored quality level", platform::LogLevel::Warning));
    }
}

TEST_F(OptimizationServiceTest, AntiAliasingOnAndOffKeepsTheLevelAndLogsThePipeline) {
    Build();
    optimization->DisableMSAA();
    // Read from the engine, to show that the new sample count reached the active pipeline and not
    // just the log line.
    EXPECT_EQ(Quality().antiAliasing(), 1);
    EXPECT_TRUE(tw.LogContains("QualityLevel:2 PipelineAsset:Pipeline-High MSAA:1",
                               platform::LogLevel::Info));
    optimization->EnableMSAA();
    EXPECT_EQ(Quality().antiAliasing(), 4);
    EXPECT_TRUE(tw.LogContains("QualityLevel:2 PipelineAsset:Pipeline-High MSAA:4"));
    EXPECT_EQ(Quality().GetQualityLevel(), kHigh);
}

// --- the frame-rate counter ---

class FPSCounterTest : public platform::testing::WorldTest {
  protected:
    FPSCounter* Make(int frameRange) {
        FPSCounter* c = platform::GameObject::Create("Counter")->AddComponent<FPSCounter>();
        // Set after the component exists; the counter compares its buffer with the range on each
        // update and rebuilds it when they differ.
        c->frameRange = frameRange;
        return c;
    }
};

TEST_F(FPSCounterTest, UnmeasuredFramesCountAsZeroUntilTheRangeIsFull) {
    FPSCounter* c = Make(4);
    struct Frame {
        int fps, average, highest, lowest;
    };
    // With a range of 4, the first frame gives 40 / 4 = 10. The fifth replaces the oldest reading,
    // so (20 + 40 + 40 + 40) / 4 = 35; the sixth gives 150 / 4 = 37.5, cut to 37.
    const Frame frames[] = {{40, 10, 40, 0},  {40, 20, 40, 0},  {40, 30, 40, 0},
                            {40, 40, 40, 40}, {20, 35, 40, 20}, {50, 37, 50, 20}};
    int n = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE(++n);
        tw.StepWithDelta(DeltaFor(f.fps));
        EXPECT_EQ(c->AverageFPS(), f.average);
        EXPECT_EQ(c->HighestFPS(), f.highest);
        EXPECT_EQ(c->LowestFPS(), f.lowest);
    }
}

TEST_F(FPSCounterTest, ARangeBelowOneMeasuresTheLastFrame) {
    FPSCounter* c = Make(0);
    tw.StepWithDelta(DeltaFor(30));
    // The counter writes the corrected range back to its field, so a range of 0 reads as 1 after
    // one frame.
    EXPECT_EQ(c->frameRange, 1);
    EXPECT_EQ(c->AverageFPS(), 30);
    tw.StepWithDelta(DeltaFor(45));
    EXPECT_EQ(c->AverageFPS(), 45);
    EXPECT_EQ(c->LowestFPS(), 45);
}

TEST_F(FPSCounterTest, AFrameWithoutMeasurableTimeLeavesTheReadingAndATinyOneFitsAnInt) {
    FPSCounter* c = Make(4);
    tw.StepWithDelta(DeltaFor(50), 4);
    // Frames of zero length store nothing, so the four readings of 50 stay in the buffer.
    tw.StepWithDelta(0.0f, 3);
    EXPECT_EQ(c->AverageFPS(), 50);
    EXPECT_EQ(c->HighestFPS(), 50);
    EXPECT_EQ(c->LowestFPS(), 50);

    // The rate would be about 1e12, far beyond an int, so each reading is held at the largest int.
    // Four frames fill the whole range, and the average is right only because the sum is kept in
    // 64 bits.
    tw.StepWithDelta(1e-12f, 4);
    EXPECT_EQ(c->LowestFPS(), std::numeric_limits<int>::max());
    EXPECT_EQ(c->AverageFPS(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace game
