// The level-skip offer of the home screen.
#include "game/menus/home/skip_button_handler.h"
#include "game/menus/home/play_button_handler.h"

#include <gtest/gtest.h>

#include "game/gameplay/levels/endless_level_configs.h"
#include "game/gameplay/levels/level_service.h"
#include "game/gameplay/mode_switch/endless_toggle_handler.h"
#include "game/menus/common/menus_test_fixture.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "platform/tween/tweens.h"

namespace game {
namespace {

using Answer = testing::FakeAdProvider::RewardedAnswer;

// One row of the visibility table: the mode, threshold and failed attempts going in, and whether
// the button should show.
struct SkipCase {
    const char* name;
    bool endless;
    int threshold;
    int attempts;
    bool shown;
};

// Builds a lone skip offer without the home screen, and reads back the button's visibility and the
// current level.
class SkipButtonTest : public testing::MenusTest {
  protected:
    // A skip offer on a fresh object, its button a child of it, in level mode unless
    // endless; the failed attempts and the threshold as given.
    SkipButtonHandler* Build(bool endless, int threshold, int attempts) {
        // Mode, threshold and attempts are set first because OnEnable reads them all as soon as
        // the holder becomes active.
        EndlessToggleHandler::SetIsEndless(endless);
        configs->data.levelSkipAttempt = threshold;
        Kesto::GetService<DataService>()->SetAttemptCount(attempts);
        world().BeginConstruction();
        platform::GameObject* holder = platform::GameObject::Create("SkipHolder");
        // Kept inactive while the fields are filled in; otherwise OnEnable could run with no
        // button and return without deciding anything.
        holder->SetActive(false);
        platform::GameObject* buttonObject = platform::GameObject::Create("SkipButton");
        buttonObject->transform()->SetParent(holder->transform());
        auto* handler = holder->AddComponent<SkipButtonHandler>();
        handler->skipButton = buttonObject->AddComponent<DefaultButton>();
        handler->endlessLevelConfigs = configs;
        world().EndConstruction();
        holder->SetActive(true);
        Step();
        return handler;
    }
    bool Shown(SkipButtonHandler* h) { return h->skipButton->gameObject()->activeSelf(); }
    int Level() { return Kesto::GetService<LevelService>()->CurrentLevelNumber(); }

    // Shared with the handler, so a threshold written in Build is the one SetButtonStatus reads.
    std::shared_ptr<EndlessLevelConfigs> configs = std::make_shared<EndlessLevelConfigs>();
};

class SkipShownTest : public SkipButtonTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(SkipShownTest, ShownInLevelModeOnceTheFailedAttemptsReachTheThreshold) {
    const SkipCase& c = GetParam();
    SkipButtonHandler* h = Build(c.endless, c.threshold, c.attempts);
    EXPECT_EQ(Shown(h), c.shown);
    // A switch of the mode is followed at once.
    h->SetButtonStatus(!c.endless);
    // After the flip, only cases that began in endless mode are now in level mode.
    // HiddenInEndless, with 10 attempts against 3, turns visible; the three that began in level
    // mode end up hidden.
    EXPECT_EQ(Shown(h), c.endless && c.attempts >= c.threshold);
}

INSTANTIATE_TEST_SUITE_P(Cases, SkipShownTest,
                         ::testing::Values(SkipCase{"HiddenInEndless", true, 3, 10, false},
                                           SkipCase{"HiddenAfterTwoOfThree", false, 3, 2, false},
                                           SkipCase{"ShownAtThreeOfThree", false, 3, 3, true},
                                           SkipCase{"AlwaysShownAtZero", false, 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkipButtonTest, AShownButtonSlidesInAndPulsesAHiddenOneStops) {
    // Zero attempts against a threshold of zero is enough to show the button.
    SkipButtonHandler* h = Build(false, 0, 0);
    platform::RectTransform* rect = platform::RectTransform::Of(h->skipButton->gameObject());
    // The slide waits 0.15 s before moving, so one step after the build the button is still at its
    // start.
    EXPECT_EQ(rect->anchoredPosition().x, 300.f) << "starts off to the right";
    // Longer than the 0.55 s that delay and slide take together.
    tw.StepSeconds(0.6);
    EXPECT_NEAR(rect->anchoredPosition().x, 0.f, 0.01f);
    EXPECT_NEAR(rect->anchoredPosition().y, 17.f, 0.01f);
    // The pulse loops without end, so the transform must still count as tweening here, long after
    // the slide finished.
    tw.StepSeconds(2.5);
    EXPECT_TRUE(platform::Tweens::IsTweening(h->skipButton->transform()));
    h->SetButtonStatus(true);
    EXPECT_FALSE(platform::Tweens::IsTweening(h->skipButton->transform()));
}

TEST_F(SkipButtonTest, AFailedSkipChangesNothing) {
    gateway->ad->rewardedAnswer = Answer::Skipped;
    // Four attempts against three: the offer is visible and a tap reaches the ad provider.
    SkipButtonHandler* h = Build(false, 3, 4);
    const int level = Level();
    h->skipButton->Click();
    // Lets the provider's answer arrive before the results are checked.
    Settle();
    ASSERT_EQ(gateway->ad->rewardedRequests.size(), 1u);
    EXPECT_EQ(gateway->ad->rewardedRequests[0].placement, SkipButtonHandler::kPlacement);
    EXPECT_EQ(Level(), level);
    // Attempts are reset only on success, so the count stays at 4 and the offer stays up.
    EXPECT_EQ(Kesto::GetService<DataService>()->AttemptCount(), 4);
    EXPECT_TRUE(Shown(h));
    EXPECT_FALSE(h->IsSkipPending()) << "the offer can be tapped again";
}

TEST_F(SkipButtonTest, ATicketPaysTheSkipAtOnceResetsTheAttemptsAndAdvances) {
    Kesto::GetService<RewardedService>()->AppendTicket(1);
    SkipButtonHandler* h = Build(false, 3, 5);
    const int level = Level();
    h->skipButton->Click();
    // Nothing settles between the taps or before the checks: the ticket is answered within the
    // first click, so hasSkipped is already set when the second arrives. Without that guard the
    // second tap would ask for another skip.
    h->skipButton->Click();
    EXPECT_EQ(Kesto::GetService<DataService>()->AttemptCount(), 0);
    EXPECT_EQ(Level(), level + 1);
    EXPECT_TRUE(gateway->ad->rewardedRequests.empty()) << "no video for a ticket";
    EXPECT_FALSE(Kesto::GetService<RewardedService>()->HasTicket()) << "one ticket spent";
    EXPECT_TRUE(h->HasSkipped()) << "the second tap, before the reload, skips nothing more";
}

// Runs both handlers against the same button, with the play handler watching the object the skip
// handler shows and hides.
TEST_F(SkipButtonTest, ThePlayButtonPulsesExactlyWhileTheSkipOfferIsHidden) {
    SkipButtonHandler* h = Build(false, 3, 0);
    platform::GameObject* playObject = platform::GameObject::Create("Play");
    auto* play = playObject->AddComponent<PlayButtonHandler>();
    play->skipButton = h->skipButton->gameObject();
    Step();
    EXPECT_TRUE(play->IsPulsing()) << "skip hidden at the start";
    // Raising the count does not show the offer by itself; SetButtonStatus has to be called to
    // compare 3 with 3.
    Kesto::GetService<DataService>()->SetAttemptCount(3);
    h->SetButtonStatus(false);
    // The play handler polls in Update, so it notices the change only on the next step.
    Step();
    EXPECT_FALSE(play->IsPulsing()) << "showing the skip offer stops the pulse";
    EXPECT_EQ(playObject->transform()->localScale().x, 1.f) << "completed back to rest";
    h->SetButtonStatus(true);
    Step();
    EXPECT_TRUE(play->IsPulsing());
}

}  // namespace
}  // namespace game
