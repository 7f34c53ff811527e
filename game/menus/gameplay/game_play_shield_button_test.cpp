// The in-run shield offer: skipped while a shield is held, shrunk away by the run's first
// tap, its countdown colour over the wait, and a bought or refused shield.
#include "game/menus/gameplay/game_play_shield_button.h"

#include <gtest/gtest.h>

#include "game/foundation/player/shield_state.h"
#include "game/gameplay/arm/player_view.h"
#include "game/gameplay/targets/i_clickable.h"
#include "game/menus/common/menus_test_fixture.h"
#include "game/menus/gameplay/game_play_menu.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/input/input_system.h"
#include "platform/physics2d/circle_collider2d.h"

namespace game {
namespace {

using Answer = testing::FakeAdProvider::RewardedAnswer;

// Something for the player's disc to touch, so that a tap is a touch and not damage.
class TouchedThing final : public platform::Component, public IClickable {
  public:
    platform::GameObject* ClickableObject() const override { return gameObject(); }
    void OnClickDown() override { ++clicks; }
    void OnClickUp() override {}

    int clicks = 0;
};

// Runs the offer through the real menu and game service with a known configuration: a 3 s wait and
// its own message. StartRun makes the menu appear, which starts the offer.
class GamePlayShieldButtonTest : public testing::MenusTest {
  protected:
    void SetUp() override {
        MenusTest::SetUp();
        configs = std::make_shared<EndlessLevelConfigs>();
        configs->data.gameplayShieldWaitDuration = 3;
        configs->data.playWithShieldMessage = "Free shield!";
        dependencies.records.push_back(configs);
        // The menus were built before the record was added, so they are given the dependencies
        // again; otherwise the offer would get no configuration.
        for (BaseMenu* menu : platform::FindObjectsOfType<BaseMenu>(true))
            menu->InjectDependencies(dependencies);
        offer = Menu<GamePlayMenu>()->shieldButton.Get();
        // Kept before any countdown runs, as the colour the fade starts from.
        start = offer->fillImage->color();
    }
    // The shield is held in static state, so one bought here would make Appear skip the offer in
    // the next test.
    void TearDown() override { ShieldState::SetHasShield(false); }
    void StartRun() {
        // The run's player when the level brings one, else the template's.
        player = platform::FindObjectOfType<PlayerController>();
        if (!player)
            player = PlayerView::Build(nullptr);
        Game()->StartGame();
        // These 0.3 s also count towards the countdown, so the timing test subtracts them.
        tw.StepSeconds(0.3);  // the menu and the offer have scaled in
    }
    // The run's first tap, the way the run takes it: through the player's own input,
    // outside the UI, with the held arm's disc touching something.
    void FirstTap() {
        // The arm is stopped so that its disc still lies over the thing when the tap lands.
        player->KillTweens();
        player->ChangeSpeed(0, 0, false);
        player->Move();
        ASSERT_TRUE(player->PlayerCollider());
        platform::GameObject* thing = platform::GameObject::Create("Touched");
        // Same centre and same radius as the player's disc, so the two overlap fully.
        thing->transform()->SetPosition(player->PlayerCollider()->transform()->position());
        auto* collider = thing->AddComponent<platform::CircleCollider2D>();
        collider->SetIsTrigger(true);
        collider->SetRadius(PlayerView::kPlayerRadius);
        auto* touched = thing->AddComponent<TouchedThing>();
        Step();
        platform::InputSystem::Current().Tap({540, 1500});
        Step();
        // Guards the set-up: a tap that missed would make the later checks test something else.
        ASSERT_EQ(touched->clicks, 1) << "the tap touched the thing";
        ASSERT_TRUE(player->IsAlive());
    }
    float Scale() { return offer->transform()->localScale().x; }

    PlayerController* player = nullptr;
    std::shared_ptr<EndlessLevelConfigs> configs;
    GamePlayShieldButton* offer = nullptr;
    platform::Color start;
};

TEST_F(GamePlayShieldButtonTest, AHeldShieldSkipsTheOffer) {
    // Set before the run starts, because Appear asks for the shield only when the menu appears. It
    // then returns before switching the object on, so the offer stays inactive as built.
    ShieldState::SetHasShield(true);
    StartRun();
    EXPECT_FALSE(offer->IsOffering());
    EXPECT_FALSE(offer->gameObject()->activeSelf());
}

TEST_F(GamePlayShieldButtonTest, TheFirstTapShrinksItAwayInAQuarterSecond) {
    StartRun();
    ASSERT_TRUE(offer->IsOffering());
    EXPECT_NEAR(Scale(), 1, 1e-3);
    EXPECT_EQ(offer->messageTmp->text(), "Free shield!");
    FirstTap();
    EXPECT_FALSE(offer->IsOffering());
    // Just past the 0.25 s of the shrink.
    tw.StepSeconds(0.26);
    EXPECT_NEAR(Scale(), 0, 1e-3);
    EXPECT_TRUE(offer->gameObject()->activeSelf()) << "shrunk, not switched off";
    // The offer is compared with its own fill, since the frames used by the tap make the exact
    // amount uncertain. A live countdown would lose a third of the bar in the next second.
    const float fill = offer->fillImage->fillAmount();
    tw.StepSeconds(1);
    EXPECT_FLOAT_EQ(offer->fillImage->fillAmount(), fill) << "the countdown stopped";
}

TEST_F(GamePlayShieldButtonTest, TheBarEmptiesOverTheWaitAndTurnsColourInItsLastPart) {
    StartRun();
    const platform::Color to = offer->fadeToColor;
    // StartRun has used 0.3 s, so this stops at 0.85 s, just before the colour starts to change at
    // 0.3 x 3 = 0.9 s.
    tw.StepSeconds(0.85 - 0.3);
    EXPECT_NEAR(offer->fillImage->color().r, start.r, 1e-3) << "unchanged before 0.9 s";
    EXPECT_NEAR(offer->fillImage->color().g, start.g, 1e-3);
    // The change lasts 2.1 s, so its middle is 0.9 + 1.05 = 1.95 s, where the bar still holds 1 -
    // 0.65 = 0.35.
    tw.StepSeconds(1.1);  // 1.95 s: half way through the colour change
    EXPECT_NEAR(offer->fillImage->color().g, (start.g + to.g) / 2, 0.03);
    EXPECT_NEAR(offer->fillImage->fillAmount(), 1 - 1.95 / 3, 0.03);
    // Reaches 3.05 s, so the countdown has ended and started the shrink, which the last 0.3 s let
    // finish.
    tw.StepSeconds(1.1);  // past 3 s
    EXPECT_NEAR(offer->fillImage->color().g, to.g, 1e-3);
    EXPECT_FLOAT_EQ(offer->fillImage->fillAmount(), 0);
    EXPECT_FALSE(offer->IsOffering());
    tw.StepSeconds(0.3);
    EXPECT_NEAR(Scale(), 0, 1e-3);
}

// One answer of the ad provider and whether it should leave the player with a shield.
struct BuyCase {
    const char* name;
    Answer answer;
    bool shield;
};

class ShieldBuyTest : public GamePlayShieldButtonTest,
                      public ::testing::WithParamInterface<BuyCase> {};

// The handler is called directly, without a pointer click. A granted shield uses the instant way
// out, so the object is inactive with no wait for a shrink; a refusal changes nothing in the
// offer.
TEST_P(ShieldBuyTest, AWatchedVideoEquipsAndHidesAtOnceARefusedOneLeavesTheCountdown) {
    const BuyCase& c = GetParam();
    gateway->ad->rewardedAnswer = c.answer;
    StartRun();
    offer->OnRewardedClicked();
    Step();
    ASSERT_EQ(gateway->ad->rewardedRequests.size(), 1u);
    EXPECT_EQ(gateway->ad->rewardedRequests[0].placement, "RewardVideo.GamePlayShield");
    EXPECT_EQ(ShieldState::HasShield(), c.shield);
    EXPECT_EQ(offer->gameObject()->activeSelf(), !c.shield);
    EXPECT_EQ(offer->IsOffering(), !c.shield);
    if (!c.shield) {
        // The offer is still running, so the isOffering check lets a second request through.
        offer->OnRewardedClicked();  // no click lock: it may be asked again
        EXPECT_EQ(gateway->ad->rewardedRequests.size(), 2u);
    }
}

// The case name becomes the test's suffix, so a failure shows which answer caused it.
INSTANTIATE_TEST_SUITE_P(Answers, ShieldBuyTest,
                         ::testing::Values(BuyCase{"Watched", Answer::Watched, true},
                                           BuyCase{"Skipped", Answer::Skipped, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Resuming makes the menu appear again and call Appear each time. Before the tap that shows the
// offer anew; after it, hadFirstTouch makes Appear return early and the scale stays at 0.
TEST_F(GamePlayShieldButtonTest, APauseAfterTheFirstTapDoesNotBringTheOfferBack) {
    StartRun();
    Game()->PauseGame();
    Settle();
    Game()->ResumeGame();
    tw.StepSeconds(0.3);
    EXPECT_TRUE(offer->IsOffering()) << "shown again before the first tap";
    FirstTap();
    // Lets the 0.25 s shrink finish before the second pause, so a scale above 0 at the end could
    // only come from a new offer.
    tw.StepSeconds(0.3);
    Game()->PauseGame();
    Settle();
    Game()->ResumeGame();
    Settle();
    EXPECT_FALSE(offer->IsOffering());
    EXPECT_NEAR(Scale(), 0, 1e-3) << "not offered again in the middle of the run";
}

}  // namespace
}  // namespace game
