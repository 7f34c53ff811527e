// The fortune-wheel popup: its free, ticket and rewarded states and the moves between
// them, one spin and one payout per tap, a failed video, the skin prize, the countdown kept
// over a restart, an unreadable stored countdown and a wheel without slices.
#include "game/meta/fortune_wheel/spin_wheel_popup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/player/data_service.h"
#include "game/foundation/save/save_service.h"
#include "game/meta/economy/currency_section.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/economy/game_configs.h"
#include "game/meta/feature_buttons/feature_buttons_view.h"
#include "game/meta/feature_buttons/wheel_button_handler.h"
#include "game/meta/fortune_wheel/spin_wheel_popup_view.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "game/meta/timers/timer_service.h"
#include "game/meta/wheels/wheels_test_fixture.h"
#include "game/testing/fake_framework_gateway.h"
#include "game/ui/panels/panel_service.h"
#include "game/ui/popups/popup_service.h"
#include "platform/core/objects.h"
#include "platform/ui/ui_test_fixture.h"

namespace game {
namespace {

using Answer = testing::FakeAdProvider::RewardedAnswer;
using State = SpinWheelPopup::State;

constexpr std::int64_t kStartUtcMs = 1'767'225'600'000;  // 2026-01-01 00:00:00 UTC

// Only the key is filled in; the tests need no other detail of a currency.
std::shared_ptr<CurrencyScriptable> Asset(const char* key) {
    auto a = std::make_shared<CurrencyScriptable>();
    a->key = key;
    return a;
}

// Builds one configured slice. The weight is 100 unless a test says otherwise, and the fallback is
// the amount paid when the skin of a type 1 slice can't be unlocked. The fourth member stays 0.
FortuneWheelData Slice(int type, int amount, float weight = 100, int fallback = 0) {
    return {type, amount, weight, 0, fallback};
}

// Holds the world a popup needs: services, wallets, a fake gateway and the configured slices. A
// test changes slices, tickets or timers first and then calls Open(), because the popup takes its
// slices when it is opened.
class SpinWheelPopupTest : public platform::testing::UiTest {
  protected:
    void SetUp() override {
        // The clock is set before the services exist, so a countdown started in a test begins at a
        // known moment.
        tw.SetUtc(kStartUtcMs);
        // No slice here is of type 1, so the general tests don't depend on the skin catalogue.
        slices = {Slice(0, 50), Slice(2, 1), Slice(0, 100), Slice(3, 2)};
        MakeServices();
    }
    // The services a popup finds in the registry, over the world's save file.
    void MakeServices() {
        // Runs again after a restart, so the pointers to the canvas and the services are all
        // assigned anew here, while slices and gateway are kept by the fixture.
        SetScreen(1080, 1920);
        // The order matters: the tests read gems as Wallet(0) and tickets as Wallet(2).
        Kesto::Settings()->Section<CurrencySection>().currencyScriptables = {
            Asset("Gem"), Asset("Key"), Asset("SkipItTicket")};
        world().BeginConstruction();
        canvas = MakeCanvas("Canvas", 0.5f);
        auto* go = platform::GameObject::Create("Services");
        currencies = go->AddComponent<CurrencyService>();
        data = go->AddComponent<DataService>();
        timers = go->AddComponent<TimerService>();
        rewarded = go->AddComponent<RewardedService>();
        // The same gateway goes to the popup in Open(), so a test finds each video request in one
        // fake.
        rewarded->InjectDependencies({{}, gateway});
        skins = go->AddComponent<testing::FakeWheelSkins>();
        world().EndConstruction();
        Step();
    }
    KestoCurrency* Wallet(int index) { return currencies->GetCurrency(index); }
    // Sets the balance rather than adding to it. It takes a double so that a part of a ticket can
    // be tested.
    void SetTickets(double n) { Wallet(CurrencyService::SkipItTickets)->StoreCurrency(n); }
    // Opens a popup as the popup service would and lets its timer set-up run.
    SpinWheelPopup* Open() {
        // The configuration is built from slices on each opening, so a change to slices after
        // Open() doesn't reach the popup that is already open.
        auto configs = std::make_shared<GameConfigs>();
        configs->data.SetFortuneWheelSettings({slices});
        world().BeginConstruction();
        platform::GameObject* go = platform::Instantiate(
            SpinWheelPopupView::Template({"fox"}).objectTemplate, canvas->transform());
        world().EndConstruction();
        popup = go->GetComponent<SpinWheelPopup>();
        // Dependencies, the fake skins and the seed must all be in place before Appear(), which
        // sets the popup up from them.
        popup->InjectDependencies({{configs}, gateway});
        popup->skins = InterfaceRef<IWheelSkins>(skins);
        // A fixed seed makes the same slice win on each run.
        popup->m_pickerWheel->SetSeed(11);
        popup->Appear();
        // This half second also runs off the countdown, so later checks can't expect the full
        // stored duration to remain.
        tw.StepSeconds(0.5);
        return popup;
    }
    // Calls the handler directly, past the button's interactable flag, so the double-tap tests
    // exercise the popup's own guard and not the button's.
    void Tap() { popup->OnSpinButtonClicked(); }
    // A whole spin: the 8 s turn and the animations around it.
    void FinishSpin() { tw.StepSeconds(11); }
    // Tickets are part of the sum, so spending one would lower it. The tests compare it only where
    // no ticket is spent.
    double Total() { return Wallet(0)->Currency() + Wallet(1)->Currency() + Wallet(2)->Currency(); }

    std::shared_ptr<testing::FakeFrameworkGateway> gateway =
        std::make_shared<testing::FakeFrameworkGateway>();
    std::vector<FortuneWheelData> slices;
    platform::Canvas* canvas = nullptr;
    CurrencyService* currencies = nullptr;
    DataService* data = nullptr;
    TimerService* timers = nullptr;
    RewardedService* rewarded = nullptr;
    testing::FakeWheelSkins* skins = nullptr;
    SpinWheelPopup* popup = nullptr;
};

TEST(SpinWheelTextTest, CountdownAndTicketLabels) {
    struct Countdown {
        int seconds;
        const char* text;
    };
    // 3725 is 1 hour, 2 minutes and 5 seconds. The last two cases show that hours don't wrap at a
    // day: 90000 / 3600 gives 25.
    for (Countdown c :
         {Countdown{0, "Next spin in 00:00:00"}, Countdown{59, "Next spin in 00:00:59"},
          Countdown{3725, "Next spin in 01:02:05"}, Countdown{86400, "Next spin in 24:00:00"},
          Countdown{90000, "Next spin in 25:00:00"}})
        EXPECT_EQ(SpinWheelPopup::CountdownText(c.seconds), c.text);
    struct Label {
        int count;
        const char* text;
    };
    // Only a count of 1 takes the singular; 0 takes the plural.
    for (Label l : {Label{0, "0 Tickets"}, Label{1, "1 Ticket"}, Label{2, "2 Tickets"},
                    Label{3, "3 Tickets"}})
        EXPECT_EQ(SpinWheelPopup::TicketLabel(l.count), l.text);
}

// One opening of the popup: countdown and tickets are the input, and the fields after them are
// what the screen must show.
struct StateCase {
    const char* name;
    int countdown;  // -1: none stored
    double tickets;
    State state;
    const char* face;
    bool countdownShown;
    const char* ticketLabel;
};

class SpinWheelStateTest : public SpinWheelPopupTest,
                           public ::testing::WithParamInterface<StateCase> {};

TEST_P(SpinWheelStateTest, OpeningShowsTheStateOfTheCountdownAndTickets) {
    const StateCase& c = GetParam();
    // With -1 no timer exists at all, while 0 stores one that has already run out. Both must lead
    // to a free spin, by different paths.
    if (c.countdown >= 0)
        timers->AddTimerObject(SpinWheelPopup::kTimerId, c.countdown, true);
    SetTickets(c.tickets);
    Open();
    EXPECT_EQ(popup->CurrentState(), c.state);
    EXPECT_EQ(popup->spinButtonLabel->text(), c.face);
    EXPECT_EQ(popup->countdownGroup->activeSelf(), c.countdownShown);
    EXPECT_EQ(popup->m_ticketCountText->text(), c.ticketLabel);
    // When no countdown was stored, the opening itself must have created this timer. The check is
    // fatal because the timer is dereferenced further down.
    ASSERT_TRUE(popup->Timer()) << "the countdown exists once the popup has opened";
    // Anchor 0 is the place for the free state and anchor 1 the lower one for the states with a
    // countdown.
    const float anchor =
        popup->m_noThanksButtonPosition[c.state == State::Free ? 0 : 1]->position().y;
    EXPECT_FLOAT_EQ(popup->m_noThanksButton->transform()->position().y, anchor);
    if (c.countdownShown) {
        // The expected text comes from the timer's present value, since time has passed during the
        // opening and 3725 may no longer be what remains.
        EXPECT_EQ(popup->m_nextSpinText->text(),
                  SpinWheelPopup::CountdownText(popup->Timer()->RemainingTime()));
    }
    EXPECT_TRUE(data->IsShownWheelPopup());
}

// A countdown that has run out wins over tickets in hand, as the row with 0 seconds and 2 tickets
// shows. Tickets count in whole numbers: 0.9 gives the label "0 Tickets" and the video state,
// whereas 1 gives the ticket state.
INSTANTIATE_TEST_SUITE_P(
    States, SpinWheelStateTest,
    ::testing::Values(
        StateCase{"FirstOpeningIsFree", -1, 0, State::Free, "FREE SPIN", false, "0 Tickets"},
        StateCase{"RunOutCountdownIsFree", 0, 2, State::Free, "FREE SPIN", false, "2 Tickets"},
        StateCase{"OneTicket", 3725, 1, State::Ticket, "SPIN", true, "1 Ticket"},
        StateCase{"FractionOfATicketIsNone", 3725, 0.9, State::Rewarded, "WATCH & SPIN", true,
                  "0 Tickets"},
        StateCase{"NoTicket", 90000, 0, State::Rewarded, "WATCH & SPIN", true, "0 Tickets"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpinWheelPopupTest, TheCountdownRunningOutSwitchesToFree) {
    timers->AddTimerObject(SpinWheelPopup::kTimerId, 3, true);
    Open();
    ASSERT_EQ(popup->CurrentState(), State::Rewarded);
    // With the half second of Open() this makes 4.1 s, past the 3 s countdown with time to spare
    // for the next timer update.
    tw.StepSeconds(3.6);
    EXPECT_EQ(popup->CurrentState(), State::Free);
    EXPECT_FALSE(popup->countdownGroup->activeSelf());
}

TEST_F(SpinWheelPopupTest, AFreeSpinRestartsTheCountdownAndPaysOnce) {
    Open();
    ASSERT_EQ(popup->CurrentState(), State::Free);
    const double before = Total();
    Tap();
    // The second tap arrives while the wheel turns and must be ignored; the spin count of 1 below
    // proves it.
    Tap();
    EXPECT_TRUE(popup->IsSpinning());
    EXPECT_FALSE(popup->m_noThanksButton->gameObject()->activeSelf());
    FinishSpin();
    EXPECT_FALSE(popup->IsSpinning());
    // The video state needs a running countdown and less than one ticket, so this also relies on
    // the seeded prize adding no ticket. Another seed or other slices may change the state
    // expected here.
    EXPECT_EQ(popup->CurrentState(), State::Rewarded) << "no ticket: the video is offered";
    ASSERT_TRUE(popup->Timer());
    // A full day, 24 * 3600 seconds, counted from the free spin.
    EXPECT_EQ(popup->Timer()->Duration(), 86400);
    EXPECT_GT(Total(), before);
    EXPECT_EQ(data->GetMetaDataSpinWheelCount(), 1);
    EXPECT_EQ(gateway->ad->rewardedRequests.size(), 0u);
    EXPECT_TRUE(popup->m_noThanksButton->gameObject()->activeSelf());
}

TEST_F(SpinWheelPopupTest, ATicketSpinStartsWhenTheTicketIsSpentAndEndsOnVideo) {
    timers->AddTimerObject(SpinWheelPopup::kTimerId, 3725, true);
    SetTickets(1);
    Open();
    ASSERT_EQ(popup->CurrentState(), State::Ticket);
    Tap();
    Tap();  // the second tap of a double tap
    // No time is stepped after the tap, so the ticket must be spent and the spin begun within the
    // tap itself.
    EXPECT_TRUE(popup->IsSpinning());
    EXPECT_EQ(Wallet(2)->Currency(), 0) << "one ticket spent, not two";
    EXPECT_EQ(popup->m_ticketCountText->text(), "0 Tickets");
    FinishSpin();
    EXPECT_EQ(popup->CurrentState(), State::Rewarded);
    EXPECT_EQ(data->GetMetaDataSpinWheelCount(), 1);
    EXPECT_EQ(popup->Timer()->Duration(), 3725) << "a paid spin leaves the countdown";
}

// Taps come at three moments: to ask for the video, while the answer is awaited, and while the
// wheel turns. Only the first may have an effect.
TEST_F(SpinWheelPopupTest, ADoubleTapDuringAPendingVideoAsksOnceAndPaysOnce) {
    timers->AddTimerObject(SpinWheelPopup::kTimerId, 3725, true);
    gateway->ad->rewardedReady = true;
    // The fake holds the request open until the test sets a result on pendingRewarded, which keeps
    // the popup in its gate.
    gateway->ad->rewardedAnswer = Answer::Pending;
    Open();
    ASSERT_EQ(popup->CurrentState(), State::Rewarded);
    Tap();
    // Longer than kFadeSeconds (0.6 s), so the loading cover has finished fading in before its
    // alpha is read.
    tw.StepSeconds(0.7);
    EXPECT_TRUE(popup->IsGatePending());
    EXPECT_FALSE(popup->m_spinRewardButton->IsInteractable());
    EXPECT_NEAR(popup->m_loadingButton->alpha(), 1, 0.01);
    Tap();
    EXPECT_EQ(gateway->ad->rewardedRequests.size(), 1u);
    EXPECT_FALSE(popup->IsSpinning());
    // Taken before the video is answered, so the later comparison covers the whole payout.
    const double before = Total();
    gateway->ad->pendingRewarded.SetResult(true);
    // A few frames let the waiting code resume with the result and start the spin.
    Step(3);
    EXPECT_TRUE(popup->IsSpinning());
    Tap();
    FinishSpin();
    EXPECT_EQ(gateway->ad->rewardedRequests.size(), 1u);
    EXPECT_EQ(data->GetMetaDataSpinWheelCount(), 1);
    EXPECT_GT(Total(), before);
    EXPECT_NEAR(popup->m_loadingButton->alpha(), 0, 0.01);
}

TEST_F(SpinWheelPopupTest, AFailedVideoRestoresTheIdleScreen) {
    timers->AddTimerObject(SpinWheelPopup::kTimerId, 3725, true);
    gateway->ad->rewardedReady = true;
    // The video ends without a reward, so the popup must neither spin nor pay.
    gateway->ad->rewardedAnswer = Answer::Skipped;
    Open();
    const double before = Total();
    Tap();
    // Leaves time for the fades back to the idle screen, each checked below through its alpha.
    tw.StepSeconds(1);
    EXPECT_FALSE(popup->IsSpinning());
    EXPECT_FALSE(popup->IsGatePending());
    EXPECT_EQ(popup->CurrentState(), State::Rewarded);
    EXPECT_TRUE(popup->m_spinRewardButton->IsInteractable());
    EXPECT_TRUE(popup->backgroundButton->IsInteractable());
    EXPECT_NEAR(popup->spinButtonGroup->alpha(), 1, 0.01);
    EXPECT_NEAR(popup->ticketPanel->alpha(), 1, 0.01);
    EXPECT_NEAR(popup->m_loadingButton->alpha(), 0, 0.01);
    EXPECT_EQ(Total(), before);
    Tap();  // and it can be tried again
    // A second request is possible only if the first failure cleared the pending gate.
    EXPECT_EQ(gateway->ad->rewardedRequests.size(), 2u);
}

// The two ends of a skin prize: the skin is unlocked and no gems are paid, or it is gone and the
// fallback is paid.
struct SkinPrizeCase {
    const char* name;
    bool skinStillThere;
    double gems;
    std::vector<std::string> unlocked;
};

class SpinWheelSkinTest : public SpinWheelPopupTest,
                          public ::testing::WithParamInterface<SkinPrizeCase> {};

TEST_P(SpinWheelSkinTest, ASkinPrizeUnlocksItsSkinOrPaysItsFallback) {
    const SkinPrizeCase& c = GetParam();
    // A single slice must win whatever the seed. Its type 1 means a skin, and its fallback is 40
    // gems.
    slices = {Slice(1, 1, 100, 40)};
    // The id matches the "fox" that Open() passes to the template, so the slice can be given this
    // skin.
    skins->catalogue = {testing::GemSkin("fox")};
    Open();
    ASSERT_EQ(popup->m_pickerWheel->Pieces()[0].WheelPieceType, WheelPieceType::Basic);
    // Emptied after the opening, so the slice already carries its skin and the lookup fails only
    // at the payout. That is the path that pays 40 gems and logs the message.
    if (!c.skinStillThere)
        skins->catalogue.clear();
    Tap();
    FinishSpin();
    EXPECT_EQ(Wallet(0)->Currency(), c.gems);
    EXPECT_EQ(skins->unlocked, c.unlocked);
    EXPECT_EQ(tw.LogContains("No skin \"fox\" to unlock"), !c.skinStillThere);
}

INSTANTIATE_TEST_SUITE_P(Prizes, SpinWheelSkinTest,
                         ::testing::Values(SkinPrizeCase{"Unlocked", true, 0, {"fox"}},
                                           SkinPrizeCase{"MatchesNoSkin", false, 40, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpinWheelPopupTest, TheCountdownIsStoredAsUnixSecondsAndReadBackAfterARestart) {
    Open();
    Tap();
    FinishSpin();
    auto stored =
        SaveService::Get<std::shared_ptr<TimerObjectDictionary>>(TimerService::TimerServiceSaveKey);
    ASSERT_TRUE(stored);
    auto timer = stored->at(TimerService::GetKeyWithPrefix(SpinWheelPopup::kTimerId));
    // Whole UTC seconds of the moment of the spin, half a second after the opening.
    EXPECT_GE(timer->StartTime(), kStartUtcMs / 1000);
    EXPECT_LE(timer->StartTime(), kStartUtcMs / 1000 + 1);
    EXPECT_EQ(timer->Duration(), 86400);
    // Saved explicitly, so that the restarted world has the countdown on file to read.
    ASSERT_TRUE(SaveService::Write());

    tw.Restart();
    // One hour later, in milliseconds, measured from the start and not from the spin.
    tw.SetUtc(kStartUtcMs + 3600'000);
    MakeServices();
    Open();
    EXPECT_EQ(popup->CurrentState(), State::Rewarded);
    // 86400 - 3600 leaves 82800 seconds. The tolerance of 2 covers the rounding to whole seconds
    // and the time spent opening the popup.
    EXPECT_NEAR(popup->Timer()->RemainingTime(), 86400 - 3600, 2);
}

TEST_F(SpinWheelPopupTest, AnUnreadableStoredCountdownMeansNoCountdown) {
    struct Unreadable {
        const char* name;
        std::function<void()> spoil;
    };
    // The first case stores a value of the wrong type under the key; the second spoils one field
    // inside an otherwise well-formed file.
    const std::vector<Unreadable> cases{
        {"TextInPlaceOfTheTimers",
         [] { SaveService::Set(TimerService::TimerServiceSaveKey, std::string("noon")); }},
        {"StartTimeAsTextInTheFile", [this] {
             timers->AddTimerObject(SpinWheelPopup::kTimerId, 3725, true);
             std::string text = platform::testing::ReadFileText(SaveService::SaveFullPath());
             const std::string start = "\"startTime\": ";
             const std::size_t at = text.find(start);
             ASSERT_NE(at, std::string::npos) << text;
             // The value ends at the next comma, line break or brace, so just the number is
             // replaced and the rest of the file stays as it was.
             const std::size_t end = text.find_first_of(",\n}", at + start.size());
             text.replace(at + start.size(), end - at - start.size(), "\"tomorrow\"");
             platform::testing::WriteFileText(SaveService::SaveFullPath(), text);
             SaveService::Read();
         }}};
    for (const Unreadable& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        // Makes the service take up the spoiled data in place of the timers it holds.
        timers->LoadData();
        // With a ticket in hand a surviving countdown would show the ticket state, so Free proves
        // that none was kept.
        SetTickets(1);
        Open();
        EXPECT_EQ(popup->CurrentState(), State::Free);
        // Removed at once, so the next case opens a new popup without the old one beside it.
        platform::DestroyImmediate(popup->gameObject());
    }
}

TEST_F(SpinWheelPopupTest, AWheelWithoutSlicesShowsTheFeatureUnavailable) {
    slices.clear();
    // A running countdown and two tickets would otherwise give the ticket state; the empty wheel
    // must take precedence.
    timers->AddTimerObject(SpinWheelPopup::kTimerId, 3725, true);
    SetTickets(2);
    Open();
    EXPECT_EQ(popup->CurrentState(), State::Unavailable);
    EXPECT_TRUE(popup->unavailableGroup->activeSelf());
    EXPECT_FALSE(popup->m_spinRewardButton->gameObject()->activeSelf());
    Tap();
    // Gives the running updates time to show that they don't bring back one of the spin states.
    tw.StepSeconds(2);
    EXPECT_EQ(popup->CurrentState(), State::Unavailable);
    EXPECT_EQ(Wallet(2)->Currency(), 2);
    EXPECT_FALSE(popup->IsSpinning());
    popup->OnCloseButtonPressed();
    // Closing must still work in this state; the popup is gone once its disappearance has
    // finished.
    tw.StepSeconds(0.5);
    EXPECT_FALSE(platform::FindObjectOfType<SpinWheelPopup>());
}

// Goes through the real button and popup service instead of Open(), so the template and the
// passing on of dependencies are tested together.
TEST_F(SpinWheelPopupTest, TheWheelButtonOpensThePopupFromItsTemplate) {
    auto configs = std::make_shared<GameConfigs>();
    configs->data.SetFortuneWheelSettings({slices});
    world().BeginConstruction();
    canvas->gameObject()->AddComponent<PanelService>();
    auto* popups = canvas->gameObject()->AddComponent<PopupService>();
    popups->InjectDependencies({{configs}, gateway});
    popups->popupPrefabs = {SpinWheelPopupView::Template()};
    auto* button = FeatureButtonsView::Build<WheelButtonHandler>(
        canvas->transform(), {0, -600}, {"Wheel", "wheel", "SPIN", {70, 146, 255}, {40, 92, 180}});
    world().EndConstruction();
    Step();
    button->OnWheelButtonClick();
    tw.StepSeconds(0.5);
    ASSERT_TRUE(popups->IsVisible<SpinWheelPopup>());
    SpinWheelPopup* shown = popups->Get<SpinWheelPopup>().Get();
    EXPECT_EQ(shown->CurrentState(), State::Free);
    // Equal counts show that the configuration given to the popup service reached the wheel.
    EXPECT_EQ(shown->m_pickerWheel->Pieces().size(), slices.size());
}

}  // namespace
}  // namespace game
