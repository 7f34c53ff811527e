// Every feature button of the meta screen over the features' own services: shown exactly
// while its feature is unlocked, its dot rule, and the popup a tap opens.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/foundation/player/player_data.h"
#include "game/meta/achievements/achievement.h"
#include "game/meta/achievements/achievement_popup.h"
#include "game/meta/achievements/achievement_popup_view.h"
#include "game/meta/achievements/achievement_section.h"
#include "game/meta/achievements/achievement_service.h"
#include "game/meta/achievements/achievement_set.h"
#include "game/meta/chest/chest_popup.h"
#include "game/meta/chest/chest_popup_view.h"
#include "game/meta/daily_rewards/daily_reward_popup.h"
#include "game/meta/daily_rewards/daily_reward_popup_view.h"
#include "game/meta/daily_rewards/daily_reward_service.h"
#include "game/meta/economy/kesto_currency.h"
#include "game/meta/feature_buttons/achievement_button.h"
#include "game/meta/feature_buttons/chest_meta_button_handler.h"
#include "game/meta/feature_buttons/daily_reward_button_handler.h"
#include "game/meta/feature_buttons/shop_button_handler.h"
#include "game/meta/feature_buttons/wheel_button_handler.h"
#include "game/meta/fortune_wheel/spin_wheel_popup.h"
#include "game/meta/fortune_wheel/spin_wheel_popup_view.h"
#include "game/meta/freespin/freespin_test_fixture.h"
#include "game/meta/shop/shop_popup.h"
#include "game/meta/shop/shop_popup_view.h"
#include "game/meta/timers/timer_service.h"
#include "game/meta/unlockables/unlockable_service.h"
#include "game/meta/unlockables/unlockables_test_fixture.h"
#include "game/testing/fake_skin_configs.h"

namespace game {
namespace {

// Puts the daily reward, achievement, timer and unlockable services on one object in the fake
// world, on top of what the freespin fixture sets up. The button makers are public because the
// free functions in the case table call them from outside the class.
class MetaButtonsTest : public testing::FreespinTest {
  protected:
    // Order matters here: the achievement set is in the settings before the base SetUp runs and
    // before AchievementService is created, and the services get their dependencies and catalogue
    // before EndConstruction.
    void SetUp() override {
        // One task, done after a single wheel spin.
        std::shared_ptr<AchievementBase> task = MakeAchievement(AchievementKind::SpinWheelCount);
        task->key = "wheel";
        task->target = 1;
        task->reward = 10;
        task->currencyKey = "Gem";
        auto set = std::make_shared<AchievementSet>();
        set->achievements = {task};
        Kesto::Settings()->Section<AchievementSection>().achievementSets = {set};
        FreespinTest::SetUp();
        // The skins dot test is built around this price: 119 gems must leave the dot off and 120
        // must light it.
        skinConfigs->skinGemCost = 120;
        // Must come before the InjectDependencies calls below, which hand this same list to the
        // services.
        dependencies.records.push_back(skinConfigs);
        world().BeginConstruction();
        platform::GameObject* go = platform::GameObject::Create("FeatureServices");
        go->AddComponent<TimerService>();
        daily = go->AddComponent<DailyRewardService>();
        daily->InjectDependencies(dependencies);
        achievements = go->AddComponent<AchievementService>();
        unlockables = go->AddComponent<UnlockableService>();
        unlockables->InjectDependencies(dependencies);
        unlockables->SetUnlockables(testing::SmallCatalogue());
        // A popup can be shown in these tests only if its template is registered, so a new button
        // case needs its popup's template as well.
        popupService->popupPrefabs.push_back(DailyRewardPopupView::Template());
        popupService->popupPrefabs.push_back(AchievementPopupView::Template());
        popupService->popupPrefabs.push_back(SpinWheelPopupView::Template());
        popupService->popupPrefabs.push_back(ShopPopupView::Template());
        popupService->popupPrefabs.push_back(ChestPopupView::Template());
        world().EndConstruction();
        // One frame passes before the test body, so tests begin with services that have already
        // been stepped once.
        Step();
    }

  public:
    platform::GameObject* MakeSpin() { return HomeButton()->gameObject(); }
    // Returns the game object instead of the handler, so the case table can treat buttons of
    // different classes alike.
    template <class H>
    platform::GameObject* Make() {
        return Button<H>()->gameObject();
    }
    // The tasks button is built by FeatureButtonsView, not by Button<H>, so it needs its own
    // construction block and its own frame before a test may look at it.
    AchievementButton* Tasks() {
        world().BeginConstruction();
        AchievementButton* button = FeatureButtonsView::BuildAchievement(
            canvas->transform(), {0, 0}, {"Tasks", "star", "TASKS", {70, 146, 255}, {40, 92, 180}});
        world().EndConstruction();
        Step();
        return button;
    }

  protected:
    std::shared_ptr<testing::FakeSkinConfigs> skinConfigs =
        std::make_shared<testing::FakeSkinConfigs>();
    // Plain pointers to components of the FeatureServices object, which holds them; they are null
    // until SetUp has run.
    DailyRewardService* daily = nullptr;
    AchievementService* achievements = nullptr;
    UnlockableService* unlockables = nullptr;
};

// Each button: its feature, how to make it, how to tap it and what the tap opens.
struct MetaButtonCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    // The id put into the open unlocks. It need not resemble the name: "FreeSpin" is unlocked by
    // "slot" and "Wheel" by "spin".
    const char* feature;
    std::function<platform::GameObject*(MetaButtonsTest&)> make;
    std::function<bool(PopupService&)> opened;
};

class MetaButtonTest : public MetaButtonsTest,
                       public ::testing::WithParamInterface<MetaButtonCase> {};

// Wraps the member template in a free function, whose address fits the table's make field
// directly.
template <class H>
platform::GameObject* MakeButton(MetaButtonsTest& t) {
    return t.Make<H>();
}
platform::GameObject* MakeTasks(MetaButtonsTest& t) {
    return t.Tasks()->gameObject();
}
platform::GameObject* MakeSpin(MetaButtonsTest& t) {
    return t.MakeSpin();
}

template <class P>
bool Opened(PopupService& popups) {
    return static_cast<bool>(popups.Get<P>());
}
// The chest knows it was opened from the meta screen before it appeared.
bool OpenedFromUi(PopupService& popups) {
    platform::Ref<ChestPopup> chest = popups.Get<ChestPopup>();
    return chest && chest->IsAppearedFromUI && chest->IsVisible();
}

// Takes one button through locked, unlocked and locked again. The popup is still open when the
// feature is locked at the end, so the last check shows that the lock alone hides the button.
TEST_P(MetaButtonTest, ShownExactlyWhileUnlockedAndATapOpensItsPopup) {
    const MetaButtonCase& c = GetParam();
    // Drops whatever the fixture unlocked, so the button is created with its feature locked.
    unlocks->open.clear();
    platform::GameObject* button = c.make(*this);
    EXPECT_FALSE(button->activeSelf()) << "locked at creation";
    unlocks->open = {c.feature};
    Step();
    // An assertion, not an expectation: tapping a hidden button would make the later checks
    // meaningless.
    ASSERT_TRUE(button->activeSelf()) << "unlocked in the next frame";

    button->GetComponent<BaseButton>()->Click();
    // Gives the opening animation time to run; the chest's check also requires its popup to be
    // visible.
    tw.StepSeconds(0.5);
    EXPECT_TRUE(c.opened(*popupService));

    unlocks->open.clear();
    Step();
    EXPECT_FALSE(button->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MetaButtonTest,
    ::testing::Values(
        MetaButtonCase{"Wheel", "spin", &MakeButton<WheelButtonHandler>, &Opened<SpinWheelPopup>},
        MetaButtonCase{"Chest", "chest", &MakeButton<ChestMetaButtonHandler>, &OpenedFromUi},
        MetaButtonCase{"Daily", "daily", &MakeButton<DailyRewardButtonHandler>,
                       &Opened<DailyRewardPopup>},
        MetaButtonCase{"Tasks", "tasks", &MakeTasks, &Opened<AchievementPopup>},
        MetaButtonCase{"Skins", "skins", &MakeButton<ShopButtonHandler>, &Opened<ShopPopup>},
        MetaButtonCase{"FreeSpin", "slot", &MakeSpin, &Opened<FreespinPopup>}),
    [](const ::testing::TestParamInfo<MetaButtonCase>& info) {
        return std::string(info.param.name);
    });

// The gift is pended before the button exists, so the first check covers the starting value and
// the later one a change. No frame is stepped in between, which means the dot has to react within
// the call itself.
TEST_F(MetaButtonsTest, TheDailyDotFollowsThePendingGift) {
    unlocks->open = {"daily"};
    daily->PendGiftAsClaimable(true);
    auto* button = Button<DailyRewardButtonHandler>();
    EXPECT_TRUE(button->IsDotShown()) << "the pending gift is heard at once";
    EXPECT_TRUE(button->Seq.IsActive());
    daily->PendGiftAsClaimable(false);
    EXPECT_FALSE(button->IsDotShown());
    EXPECT_FALSE(button->Seq.IsActive());
}

// A statistic of 1 meets the task's target of 1, so a claim is pending after one frame. Switching
// the object off and on then shows that the listeners are neither lost nor doubled.
TEST_F(MetaButtonsTest, TheTasksDotAndClickSurviveADisableAndEnable) {
    unlocks->open = {"tasks"};
    AchievementButton* button = Tasks();
    EXPECT_FALSE(button->IsDotShown());
    data->Set(Stat::SpinWheel, 1);
    Step();
    ASSERT_TRUE(achievements->HasPendingClaim().Value());
    EXPECT_TRUE(button->IsDotShown());

    button->gameObject()->SetActive(false);
    button->gameObject()->SetActive(true);
    EXPECT_TRUE(button->IsDotShown());
    EXPECT_TRUE(button->Seq.IsActive());
    button->Click();
    tw.StepSeconds(0.5);
    EXPECT_TRUE(popupService->Get<AchievementPopup>()) << "one listener, still there";
    // A click listener added a second time on enable would show up here as a second popup.
    EXPECT_EQ(popupService->Popups().size(), 1u) << "and only one";
}

// Walks the balance across the price of 120: 119 leaves the dot off, 120 lights it and 20 puts it
// out again. Each change is followed by a frame because the button watches the balance by polling.
TEST_F(MetaButtonsTest, TheSkinsDotShowsWhileALockedGemSkinIsAffordable) {
    unlocks->open = {"skins"};
    auto* button = Button<ShopButtonHandler>();
    EXPECT_FALSE(button->IsDotShown()) << "no gems";
    gems->SetCurrency(119, true);
    Step();
    EXPECT_FALSE(button->IsDotShown()) << "one gem short";
    gems->SetCurrency(120, true);
    Step();
    EXPECT_TRUE(button->IsDotShown());
    gems->SetCurrency(20, true);
    Step();
    EXPECT_FALSE(button->IsDotShown());
}

}  // namespace
}  // namespace game
