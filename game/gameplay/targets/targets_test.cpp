// Targets, their pool and the batches: breakables' taps and their shatter, the pool's
// reuse and clean-up, the generated batches on a seeded generator, the key countdown and
// the gem pick-ups of the level-up sweep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/gameplay/run/gameplay_signals.h"
#include "game/gameplay/run/i_run_wallet.h"
#include "game/gameplay/targets/kesto_spawner.h"
#include "game/gameplay/targets/target_breakable.h"
#include "game/gameplay/targets/target_standard.h"
#include "game/testing/run_fixture.h"
#include "platform/core/objects.h"
#include "platform/core/random.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

using testing::Breakable;
using testing::RunFixture;
using testing::Standard;

// Shared base of the suites below, which play a run from given batches. With an empty list the run
// starts on generated batches at once.
class TargetsTest : public RunFixture {
  protected:
    // God mode keeps the run going whatever the taps touch.
    void BuildGodMode(std::vector<BatchData> batches, bool hasKey = false, bool endless = false) {
        // Set before the run is built, so the mode already holds when play starts.
        platform::Preferences::SetInt("Kesto.DataService.IsGodMode", 1);
        UseLevel(std::move(batches), 999, hasKey);
        Build(endless);
        Play();
        Hold();
    }
};

// A breakable takes one tap more than its health: ice, health 1, cracks once and breaks on the
// second tap, while iron, health 4, breaks on the fifth.
struct BreakCase {
    const char* name;
    BreakableType kind;
    int taps;  // to break
};

class BreakableTest : public TargetsTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(BreakableTest, EachTapCracksAndScoresAndTheLastShattersIt) {
    const BreakCase& c = GetParam();
    // A standard arc on the far side keeps the batch open after the break.
    BuildGodMode({BatchData{{Breakable(0, static_cast<int>(c.kind)), Standard(180, 1)}}});
    // Active targets stand in the order of the batch, so index 0 is the breakable.
    auto* breakable = dynamic_cast<TargetBreakable*>(targets->ActiveTargets()[0]);
    ASSERT_TRUE(breakable);
    EXPECT_EQ(breakable->Health(), static_cast<int>(c.kind));
    AimAt(breakable);
    int cracks = 0;
    platform::Connection crackWatch =
        breakable->OnTargetCrack().Connect([&](TargetBreakable*) { ++cracks; });
    // Stops one tap short of the break: for wood, taps 1 and 2 crack it and the third, after the
    // loop, shatters it.
    for (int tap = 1; tap < c.taps; ++tap) {
        Tap();
        AimAt(breakable);
        EXPECT_FALSE(breakable->IsBroken()) << "tap " << tap;
    }
    EXPECT_EQ(cracks, c.taps - 1);
    Tap();
    EXPECT_TRUE(breakable->IsBroken());
    // Five points a tap: 10 for ice, 25 for iron.
    EXPECT_EQ(handler->CurrentScore(), 5 * c.taps) << "every crack and the break score";
    // The broken arc leaves the active list at once, although its object stays switched on until
    // the shatter has played. What remains is the standard arc.
    EXPECT_EQ(targets->ActiveTargets().size(), 1u);

    // During its shatter it cannot be touched.
    AimAt(breakable);
    Tap();
    EXPECT_TRUE(player->TouchingClickables().empty());
    EXPECT_EQ(handler->CurrentScore(), 5 * c.taps);
    EXPECT_TRUE(breakable->gameObject()->activeSelf());
    // Steps just past the 1.5 s wait.
    tw.StepSeconds(1.6);
    EXPECT_FALSE(breakable->gameObject()->activeSelf()) << "back to the pool 1.5 s after";
    // The pool matches free breakables by health, so a broken one has to come back whole or it
    // would not be found for its kind.
    EXPECT_EQ(breakable->Health(), static_cast<int>(c.kind));
}

// The last argument turns the name of a row into the end of the test's name, so names must be
// unique and plain alphanumeric text.
INSTANTIATE_TEST_SUITE_P(Kinds, BreakableTest,
                         ::testing::Values(BreakCase{"IceTakesTwo", BreakableType::Ice, 2},
                                           BreakCase{"WoodTakesThree", BreakableType::Wood, 3},
                                           BreakCase{"StoneTakesFour", BreakableType::Stone, 4},
                                           BreakCase{"IronTakesFive", BreakableType::Iron, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TargetsTest, ABreakableHandedToANewRunIsNotHiddenByTheOldOne) {
    // Ice breaks on the second tap, which starts the wait before it goes back to the pool. The
    // clean-up below comes while that wait is still running.
    BuildGodMode({BatchData{{Breakable(0, 1), Standard(180, 1)}}});
    auto* breakable = dynamic_cast<TargetBreakable*>(targets->ActiveTargets()[0]);
    AimAt(breakable);
    Tap();
    Tap();
    ASSERT_TRUE(breakable->IsBroken());
    // The scene reloads: the pool takes everything back, and the next run takes it again.
    pool->CleanupAllTargets();
    // Switched off and back at health 1, the same object fits a request for ice.
    TargetBase* again = pool->GetTarget(TargetType::Breakable, 1);
    ASSERT_EQ(again, breakable);
    again->gameObject()->SetActive(true);
    // Two seconds run past the moment when the old 1.5 s wait would have switched the object off
    // in its new life.
    tw.StepSeconds(2);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_FALSE(breakable->IsBroken());
}

TEST_F(TargetsTest, ATargetBackFromThePoolIsHeardOnlyForItsNewLife) {
    BuildGodMode({BatchData{{Standard(0)}}, BatchData{{Standard(90)}}});
    int levelUps = 0;
    platform::Connection watch = bus->Subscribe<LevelUpStartedSignal>([&] { ++levelUps; });
    TargetBase* first = FirstTarget();
    first->OnClickDown();
    targets->TriggerFinish();
    // This is another object than the first arc, which was still active while its own clear
    // spawned the second batch. By now the first is switched off, so the finish can take it.
    FirstTarget()->OnClickDown();  // the second batch's; the finish follows
    ASSERT_EQ(FirstTarget(), first) << "the finish is the first arc, back from the pool";
    first->OnClickDown();
    // One standard clear from each batch. Had the links of its first life stayed connected, the
    // tap on the finish would have counted a third.
    EXPECT_EQ(data->GetTileDataDefaultBreakCount(), 2) << "the finish is no standard clear";
    EXPECT_EQ(levelUps, 1);
    EXPECT_TRUE(targets->ActiveTargets().empty());
}

TEST_F(TargetsTest, APooledTargetOutlivingItsRunNoLongerReachesItsManager) {
    BuildGodMode({BatchData{{Standard(0), Standard(180)}}});
    TargetBase* target = FirstTarget();
    const int cleared = data->GetTileDataDefaultBreakCount();
    // The game scene goes without the pool taking its targets back first.
    platform::Ref<TargetManager> manager(targets);
    platform::Destroy(handler->gameObject());
    Step();
    ASSERT_FALSE(manager) << "the manager went with the scene";
    // The target belongs to the pool and outlives the scene. A link still connected here would
    // call into a manager that is gone.
    target->OnClickDown();
    EXPECT_EQ(data->GetTileDataDefaultBreakCount(), cleared);
    EXPECT_FALSE(target->gameObject()->activeSelf()) << "the target itself still clears";
}

TEST_F(TargetsTest, ThePoolReusesFreeTargetsOfTheKindAndTakesThemAllBack) {
    BuildGodMode({BatchData{{Standard(0)}}});
    // The arc of the running batch is in this count but is switched on, so the request below has
    // to make another.
    std::size_t made = pool->targets.size();
    TargetBase* standard = pool->GetTarget(TargetType::Standard, 0);
    ASSERT_TRUE(standard);
    EXPECT_EQ(pool->targets.size(), made + 1) << "the active one is not free";
    // Switched on first, so that the clean-up is what makes it free.
    standard->gameObject()->SetActive(true);
    standard->Cleanup();
    EXPECT_EQ(pool->GetTarget(TargetType::Standard, 0), standard) << "a free one is found again";
    TargetBase* ice = pool->GetTarget(TargetType::Breakable, 1);
    // Ice and iron share a type, so the pool must compare the kind too.
    TargetBase* iron = pool->GetTarget(TargetType::Breakable, 4);
    ASSERT_TRUE(ice && iron);
    EXPECT_NE(ice, iron);
    EXPECT_EQ(iron->Health(), 4);
    EXPECT_EQ(pool->GetTarget(TargetType::Breakable, 7), nullptr) << "no such kind";
    EXPECT_EQ(pool->GetTarget(static_cast<TargetType>(5), 0), nullptr);
    // Taken after ice and iron were made, so the check below measures the refused request alone.
    std::size_t count = pool->targets.size();
    EXPECT_EQ(pool->GetTarget(TargetType::Breakable, 7), nullptr);
    EXPECT_EQ(pool->targets.size(), count) << "a refused kind makes nothing";

    TargetBase* playing = FirstTarget();
    // Moved out from its parent while still in play, to show that the clean-up brings a target
    // back from wherever it stands.
    playing->transform()->SetParent(nullptr);
    pool->CleanupAllTargets();
    for (const auto& t : pool->targets) {
        ASSERT_TRUE(t);
        EXPECT_FALSE(t->gameObject()->activeSelf());
        EXPECT_EQ(t->transform()->parent(), pool->transform());
    }
}

TEST_F(TargetsTest, ABreakableOfAnUnknownKindIsSkippedAndAnEmptyBatchNeverHoldsTheRun) {
    // Three batches, of which the last alone can be played as configured: kind 9 does not exist,
    // and the second batch holds nothing.
    BuildGodMode({BatchData{{Breakable(0, 9)}}, BatchData{}, BatchData{{Standard(90)}}});
    ASSERT_EQ(targets->ActiveTargets().size(), 1u) << "a generated arc stands in";
    EXPECT_TRUE(tw.LogContains("breakable kind 9"));
    TargetBase* first = FirstTarget();
    first->OnClickDown();
    ASSERT_EQ(targets->ActiveTargets().size(), 1u);
    EXPECT_TRUE(tw.LogContains("has no targets"));
    // Angle 90 marks the third batch, so a single clear led past the empty one.
    EXPECT_FLOAT_EQ(FirstTarget()->transform()->rotation(), 90) << "the empty batch was passed";
}

TEST_F(TargetsTest, ConfiguredBatchesPlayInOrderThenGeneratedOnes) {
    BuildGodMode({BatchData{{Standard(10)}}, BatchData{{Standard(20), Standard(200)}},
                  BatchData{{Standard(30)}}});
    std::vector<float> angles;
    for (int batch = 0; batch < 3; ++batch) {
        angles.push_back(FirstTarget()->transform()->rotation());
        // A copy, because clearing a target changes the manager's own list while the loop is still
        // walking.
        std::vector<TargetBase*> active = targets->ActiveTargets();
        for (TargetBase* t : active)
            t->OnClickDown();
    }
    // The first arc's angle stands for its batch: 20 for the second, whose other arc is at 200.
    EXPECT_EQ(angles, (std::vector<float>{10, 20, 30}));
    EXPECT_EQ(targets->ActiveTargets().size(), 1u) << "then generated";
    // One, two and one arcs cleared, four in all.
    EXPECT_EQ(data->GetTileDataDefaultBreakCount(), 4);
}

// --- the generator ---

struct GenerateCase {
    const char* name;
    SagaUnlockData unlocks;
    bool classic, endless;
    // The largest batch of the sample must equal this number, not just stay below it, so the
    // sample has to be big enough to meet the rarest size.
    std::size_t maxTargets;
};

class GeneratorTest : public TargetsTest, public ::testing::WithParamInterface<GenerateCase> {};

TEST_P(GeneratorTest, GeneratedBatchesFollowTheUnlocks) {
    const GenerateCase& c = GetParam();
    // Written before the run is built, so that the run is set up with it.
    platform::Preferences::SetInt("Kesto.DataService.IsClassicEndlessEnabled", c.classic ? 1 : 0);
    BuildGodMode({}, false, c.endless);
    targets->SetSagaData(c.unlocks);
    // Seeded after the build, because starting the run already generates a batch and so makes
    // draws of its own. From here the sample is the same on each run of the test.
    platform::Random::InitState(1234);
    std::size_t largest = 0;
    bool moved = false;
    // Broken rules are counted and checked after the loop, so a fault shows as one total and not
    // as thousands of messages.
    int badLength = 0, badSpeed = 0, tooManyStandards = 0, repeatedKind = 0, loneBreakable = 0;
    // Six arcs come about once in 20,000 batches.
    for (int i = 0; i < 200'000; ++i) {
        BatchData batch = targets->GenerateRandomBatch();
        ASSERT_GE(batch.targets.size(), 1u);
        largest = std::max(largest, batch.targets.size());
        int standards = 0;
        // Indexed by health. Breakables use 1 to 4, and the clamp below keeps a stray value inside
        // the array.
        int kinds[5] = {};
        for (const TargetData& t : batch.targets) {
            badLength += (t.length < 1 || t.length > 5) ? 1 : 0;
            moved = moved || t.speed != 0;
            // Speed 0 is a still arc. A moving one turns at 50 to 80 in either direction, hence
            // the absolute value.
            badSpeed +=
                (t.speed != 0 && (std::fabs(t.speed) < 50 || std::fabs(t.speed) > 80)) ? 1 : 0;
            // For a breakable the kind's count is raised before it is compared, so the second of a
            // kind in one batch is the first to be noted as a repeat.
            if (t.type == 0)
                ++standards;
            else
                repeatedKind += ++kinds[std::clamp(t.health, 0, 4)] > 1 ? 1 : 0;
        }
        tooManyStandards += standards > 2 ? 1 : 0;
        loneBreakable += standards == 0 ? 1 : 0;
    }
    EXPECT_EQ(badLength, 0);
    EXPECT_EQ(badSpeed, 0);
    EXPECT_EQ(tooManyStandards, 0);
    EXPECT_EQ(repeatedKind, 0) << "one of each breakable kind";
    EXPECT_EQ(loneBreakable, 0) << "every batch starts with a standard arc";
    // Six is two standard arcs and one of each of the four breakable kinds. At about one in
    // 20,000, the sample holds around ten such batches.
    EXPECT_EQ(largest, c.maxTargets);
    // One moving arc in the whole sample is enough, while a row that expects none fails on the
    // first.
    EXPECT_EQ(moved, c.unlocks.movingTarget || c.maxTargets > 1);
}

// The braces with a single true set the first unlock and leave the others at their defaults.
INSTANTIATE_TEST_SUITE_P(
    Unlocks, GeneratorTest,
    ::testing::Values(GenerateCase{"NothingUnlockedIsOneStaticArc", {}, false, false, 1},
                      GenerateCase{"AllUnlockedUpToSix", SagaUnlockData::All(), false, false, 6},
                      GenerateCase{"ClassicEndlessIsOneArc", SagaUnlockData::All(), true, false, 1},
                      GenerateCase{"MovingOnly", {true}, false, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TargetsTest, TheFirstBatchOfAnEndlessRunIsOneArc) {
    // Levels of 0 open several arcs and ice from the start, so the single arc has to come from the
    // rule for the first batch.
    Configs().multipleTargetActivateLevel = 0;
    Configs().iceTargetActivateLevel = 0;
    // One seed could draw a single arc by chance, so twenty are tried.
    for (std::int32_t seed = 1; seed <= 20; ++seed) {
        platform::Random::InitState(seed);
        // The pointer belongs to the run that the restart ends, so it is dropped first. Building
        // the next run sets it again.
        targets = nullptr;
        tw.Restart();
        BuildGodMode({}, false, true);
        EXPECT_EQ(targets->ActiveTargets().size(), 1u) << "seed " << seed;
    }
}

// --- keys ---

struct KeyCase {
    const char* name;
    bool hasKey, endless;
    // Keys in the wallet before the run starts.
    double held;
    // Both ends are included, so 0 and 0 allow no key at all.
    int minKeys, maxKeys;
};

class KeyCountdownTest : public TargetsTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyCountdownTest, ALevelShowsAtMostTwoKeysAndOnlyBelowThreeHeld) {
    const KeyCase& c = GetParam();
    for (std::int32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        tw.Restart();
        platform::Random::InitState(seed);
        // Set before the run is built, so the first countdown already sees it.
        RunWallet::Current().SetBalance(IRunWallet::kKeys, c.held);
        BuildGodMode({}, c.hasKey, c.endless);
        // Counts from the second batch on. The equality below therefore also requires that the
        // opening batch shows no key.
        int shown = 0;
        for (int batch = 0; batch < 15; ++batch) {
            std::vector<TargetBase*> active = targets->ActiveTargets();
            for (TargetBase* t : active)
                t->OnClickDown();  // the batch clears without collecting its key
            // Looks at the batch that has just replaced the cleared one.
            for (TargetBase* t : targets->ActiveTargets())
                shown += t->HasKey() ? 1 : 0;
        }
        EXPECT_EQ(targets->KeysSpawnedThisLevel(), shown);
        EXPECT_GE(shown, c.minKeys);
        EXPECT_LE(shown, c.maxKeys);
    }
}

// Three held keys reach the manager's kMaxKeys, so none appears even on a key level. The last two
// rows hold none, which leaves the level itself as the reason for showing no key.
INSTANTIATE_TEST_SUITE_P(Levels, KeyCountdownTest,
                         ::testing::Values(KeyCase{"KeyLevelShowsOneOrTwo", true, false, 0, 1, 2},
                                           KeyCase{"ThreeHeldShowsNone", true, false, 3, 0, 0},
                                           KeyCase{"NoKeyLevelShowsNone", false, false, 0, 0, 0},
                                           KeyCase{"EndlessShowsNone", false, true, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TargetsTest, ATargetShowingALetterTakesNoKey) {
    BuildGodMode({BatchData{{Standard(0)}}});
    TargetBase* target = FirstTarget();
    // The order matters: the letter is already showing when the key is asked for, so the key is
    // the one refused.
    target->ShowLetter('K');
    target->ShowKey(handler);
    EXPECT_TRUE(target->HasLetter());
    EXPECT_FALSE(target->HasKey());
}

TEST_F(TargetsTest, AMovingTargetTurnsAtItsSpeedUntilCleanedUp) {
    BuildGodMode({BatchData{{Standard(90, 2, -60)}}});
    TargetBase* target = FirstTarget();
    float start = target->transform()->rotation();
    tw.StepSeconds(1.0);
    // One second at -60 takes the arc from 90 to about 30, so the difference never crosses 0. The
    // margin of 2 allows for the steps of the clock.
    EXPECT_NEAR(target->transform()->rotation() - start, -60, 2)
        << "clockwise for a negative speed";
    target->Cleanup();
    // Read after the clean-up and compared half a second later, when an arc still turning would be
    // about 30 degrees further on.
    float stopped = target->transform()->localRotation();
    tw.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(target->transform()->localRotation(), stopped);
}

// --- the level-up's pick-ups ---

TEST_F(TargetsTest, ElevenGemsStandEveryThirtyDegreesLeavingTheTopFree) {
    BuildGodMode({BatchData{{Standard(0)}}});
    auto* spawner = platform::FindObjectOfType<KestoSpawner>();
    ASSERT_TRUE(spawner);
    platform::Task<void> spawn = spawner->SpawnAsync();
    tw.StepSeconds(0.6);
    EXPECT_TRUE(spawn.IsCompleted());
    std::vector<platform::Transform*> gems;
    // Copied out, because the gems leave the spawner's children when they are collected.
    for (platform::Transform* child : spawner->transform()->children())
        gems.push_back(child);
    ASSERT_EQ(gems.size(), 11u);
    for (std::size_t i = 0; i < gems.size(); ++i) {
        // Sine for x and cosine for y measure the angle clockwise from the top. Gem 0 stands at 30
        // degrees, gem 5 at 180, straight down, and gem 10 at 330, so no gem stands at 0.
        float a = 30.0f * static_cast<float>(i + 1) * platform::kDeg2Rad;
        platform::Vector3 p = gems[i]->position();
        EXPECT_NEAR(p.x, std::sin(a) * KestoSpawner::kRadius, 1e-3);
        EXPECT_NEAR(p.y, std::cos(a) * KestoSpawner::kRadius, 1e-3);
        EXPECT_NEAR(gems[i]->localScale().x, KestoSpawner::kScale, 1e-3);
    }
    // The full turn of the sweep collects every one.
    RunWallet::Current().SetBalance(IRunWallet::kGems, 0);
    player->ChangeSpeed(500, 0, false);
    player->SetMaxSpeed(500);
    Step();
    // Starts at the free place at the top. The turn to -360 is then one full circle past all
    // eleven gems.
    player->TurnTo(0);
    player->GoToPos({0, 0, -360});
    tw.StepSeconds(1.0);
    EXPECT_EQ(RunWallet::Current().Balance(IRunWallet::kGems), 11);
    EXPECT_TRUE(spawner->transform()->children().empty());
}

}  // namespace
}  // namespace game
