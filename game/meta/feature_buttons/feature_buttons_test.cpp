// The feature buttons: each is shown exactly while its feature is unlocked, its dot
// follows its rule with the pulse, and the attention loop runs while enabled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "game/meta/economy/kesto_currency.h"
#include "game/meta/feature_buttons/button_tween_animation.h"
#include "game/meta/feature_buttons/chest_meta_button_handler.h"
#include "game/meta/feature_buttons/feature_buttons_test_fixture.h"
#include "game/meta/feature_buttons/wheel_button_handler.h"

namespace game {
namespace {

using testing::FeatureButtonsTest;

// One row of the activation tests: the suffix of the test's name, the id expected from FeatureId,
// and a factory that hands back each concrete handler as its base type.
struct ButtonKind {
    const char* name;
    const char* feature;
    std::function<ButtonHandlerBase*(FeatureButtonsTest&)> make;
};

class ButtonActivationTest : public FeatureButtonsTest,
                             public ::testing::WithParamInterface<ButtonKind> {
  public:
    ButtonHandlerBase* Make() { return GetParam().make(*this); }
};

// Takes a button through locked, open, locked and open again. A Step follows each change of the
// set, because the watch reads it once a frame.
TEST_P(ButtonActivationTest, ShownExactlyWhileItsFeatureIsUnlocked) {
    ButtonHandlerBase* button = Make();
    EXPECT_EQ(button->FeatureId(), GetParam().feature);
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "locked at creation";

    // The hidden button keeps watching: it comes back in the next frame.
    unlocks->open.insert(GetParam().feature);
    Step();
    EXPECT_TRUE(button->gameObject()->activeSelf());

    // Another feature opens in the same frame as this one locks, so a handler that only asked
    // whether anything is open would fail here.
    unlocks->open.insert("some_other_feature");
    unlocks->open.erase(GetParam().feature);
    Step();
    EXPECT_FALSE(button->gameObject()->activeSelf());
    unlocks->open.insert(GetParam().feature);
    Step();
    EXPECT_TRUE(button->gameObject()->activeSelf()) << "back again after a second lock";
}

TEST_P(ButtonActivationTest, AnotherFeaturesUnlockLeavesItHidden) {
    unlocks->open = {"piggy", "letter"};
    ButtonHandlerBase* button = Make();
    // Several frames, so that a wrong unlock arriving late would show too.
    Step(3);
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonActivationTest,
    ::testing::Values(ButtonKind{"Wheel", "spin",
                                 [](FeatureButtonsTest& t) -> ButtonHandlerBase* {
                                     return t.Button<WheelButtonHandler>();
                                 }},
                      ButtonKind{"Chest", "chest",
                                 [](FeatureButtonsTest& t) -> ButtonHandlerBase* {
                                     return t.Button<ChestMetaButtonHandler>();
                                 }}),
    [](const ::testing::TestParamInfo<ButtonKind>& info) { return std::string(info.param.name); });

// The wallet rules of the dots, at and either side of their limits.
struct DotCase {
    const char* name;
    int wallet;
    double balance;
    bool dot;
};

class BalanceDotTest : public FeatureButtonsTest, public ::testing::WithParamInterface<DotCase> {};

TEST_P(BalanceDotTest, DotFollowsTheBalance) {
    const DotCase& c = GetParam();
    unlocks->open = {"spin", "chest"};
    // Keys picks the chest and any other wallet the wheel. The cast gives the conditional one
    // type, since the two handler pointers do not convert to each other.
    ButtonHandlerBase* button =
        c.wallet == CurrencyService::Keys
            ? static_cast<ButtonHandlerBase*>(Button<ChestMetaButtonHandler>())
            : Button<WheelButtonHandler>();
    EXPECT_FALSE(button->IsDotShown()) << "empty wallets show no dot";
    currencies->GetCurrency(c.wallet)->SetCurrency(c.balance, true);
    Step();
    EXPECT_EQ(button->IsDotShown(), c.dot);
    EXPECT_EQ(button->Seq.IsActive(), c.dot) << "the pulse runs exactly with the dot";
}

// The pair of 2 and 3 keys pins the rule as "at least three", and 5 shows that the dot is not tied
// to the exact count.
INSTANTIATE_TEST_SUITE_P(
    Wallets, BalanceDotTest,
    ::testing::Values(DotCase{"ChestTwoKeys", CurrencyService::Keys, 2, false},
                      DotCase{"ChestThreeKeys", CurrencyService::Keys, 3, true},
                      DotCase{"ChestFiveKeys", CurrencyService::Keys, 5, true},
                      DotCase{"WheelNoTicket", CurrencyService::SkipItTickets, 0, false},
                      DotCase{"WheelOneTicket", CurrencyService::SkipItTickets, 1, true}),
    [](const ::testing::TestParamInfo<DotCase>& info) { return std::string(info.param.name); });

TEST_F(FeatureButtonsTest, TheThirdKeyShowsTheChestDotAndSpendingOneHidesIt) {
    unlocks->open = {"chest"};
    auto* chest = Button<ChestMetaButtonHandler>();
    keys->SetCurrency(2, true);
    Step();
    EXPECT_FALSE(chest->IsDotShown());
    keys->AddCurrency(1, true);
    Step();
    // The rest of the test measures a running pulse, so it ends here when there is none.
    ASSERT_TRUE(chest->IsDotShown());
    platform::Transform* dot = chest->notificationDot->transform();

    // The pulse: still for two seconds, then two beats up to 1.1 and back.
    tw.StepSeconds(1.9);
    EXPECT_FLOAT_EQ(dot->localScale().x, 1.0f);
    // About 1.9 + 0.16 = 2.06 seconds in, which is near the top of the first 0.06 second beat. The
    // bounds are loose enough to allow for frame steps.
    tw.StepSeconds(0.16);
    EXPECT_GT(dot->localScale().x, 1.03f);
    EXPECT_LE(dot->localScale().x, 1.1f + 1e-4f);
    // About 2.56 seconds in: the four beats ended near 2.24 and the rest lasts until 3.24.
    tw.StepSeconds(0.5);
    EXPECT_NEAR(dot->localScale().x, 1.0f, 1e-4f) << "at rest after the beats";

    // Down to 2 keys, below the limit: the base hides the dot and its Kill puts the scale back.
    keys->AddCurrency(-1, true);
    Step();
    EXPECT_FALSE(chest->IsDotShown());
    EXPECT_FALSE(chest->Seq.IsActive());
    EXPECT_FLOAT_EQ(dot->localScale().x, 1.0f);
}

// The third key arrives while the feature is locked, so the dot's watch has to run on a hidden
// button. IsDotShown reads the dot's own active flag, whatever the state of its parent.
TEST_F(FeatureButtonsTest, AHiddenButtonKeepsItsDotCurrent) {
    auto* chest = Button<ChestMetaButtonHandler>();
    ASSERT_FALSE(chest->gameObject()->activeSelf());
    keys->SetCurrency(3, true);
    Step();
    unlocks->open = {"chest"};
    Step();
    EXPECT_TRUE(chest->gameObject()->activeSelf());
    EXPECT_TRUE(chest->IsDotShown());
}

TEST_F(FeatureButtonsTest, TheAttentionLoopRunsOnlyWhileEnabled) {
    world().BeginConstruction();
    auto* go = platform::GameObject::Create("Pulsing", canvas->transform());
    auto* loop = go->AddComponent<ButtonTweenAnimation>();
    world().EndConstruction();
    Step();
    EXPECT_TRUE(loop->IsPlaying());
    // One loop and a second one: the scale punches out and comes back in each.
    for (int round = 0; round < 2; ++round) {
        // Thirty steps of 0.05 make 1.5 seconds, one whole loop. The distance from 1 is taken
        // without its sign, because an elastic punch swings to both sides.
        float widest = 0;
        for (int i = 0; i < 30; ++i) {
            tw.StepSeconds(0.05);
            widest = std::max(widest, std::abs(go->transform()->localScale().x - 1.0f));
        }
        // The lower bound proves that the scale moved; the upper one allows twice the punch of
        // 0.1.
        EXPECT_GT(widest, 0.04f) << "round " << round;
        EXPECT_LT(widest, 0.2f) << "round " << round;
    }
    EXPECT_TRUE(loop->IsPlaying()) << "it loops";

    go->SetActive(false);
    // No Step is needed first: OnDisable and OnEnable run inside SetActive.
    EXPECT_FALSE(loop->IsPlaying());
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
    go->SetActive(true);
    EXPECT_TRUE(loop->IsPlaying());

    // The flag is read only in OnEnable, so it takes effect after the object is switched off and
    // on.
    loop->workOnEnable = false;
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FALSE(loop->IsPlaying()) << "without workOnEnable it waits for Play";
}

}  // namespace
}  // namespace game
