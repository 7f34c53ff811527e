/*
 * Runs the achievement popup against a fake ad gateway with simulated taps, and checks card order,
 * payments, card reuse, closing and the drawn picture. Start fills the settings, builds the
 * services and canvases and then sets the player counters. Open shows the popup and lets time
 * pass, after which Cards reads the list and TapOn presses a control through screen coordinates.
 * The tests set the ad provider's answers before Start, and Cards needs a popup that Open has
 * shown. Time moves when a test steps it, so a claim can be looked at in the middle of its
 * animation.
 */
#include "game/meta/achievements/achievement_popup.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/foundation/player/data_service.h"
#include "game/foundation/scenes/scene_view_parts.h"
#include "game/meta/achievements/achievement_card.h"
#include "game/meta/achievements/achievement_popup_view.h"
#include "game/meta/achievements/achievement_section.h"
#include "game/meta/achievements/achievement_service.h"
#include "game/meta/economy/currency_section.h"
#include "game/meta/economy/currency_service.h"
#include "game/meta/rewarded/rewarded_service.h"
#include "game/testing/fake_framework_gateway.h"
#include "game/ui/panels/panel_service.h"
#include "game/ui/popups/popup_service.h"
#include "game/ui/popups/simple_popups_view.h"
#include "platform/render/pixel_image.h"
#include "platform/render/render_service.h"
#include "platform/render/sdl_software_backend.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_test_fixture.h"

namespace game {
namespace {

// Builds one task from its kind, texts, target and reward. The reward goes to the Gem wallet
// unless another key is given.
std::shared_ptr<AchievementBase> Task(AchievementKind kind, const char* key, const char* prefix,
                                      const char* postfix, const char* icon, int target,
                                      double reward, const char* wallet = "Gem") {
    std::shared_ptr<AchievementBase> a = MakeAchievement(kind);
    a->key = key;
    a->prefix = prefix;
    a->postfix = postfix;
    a->icon = icon;
    a->target = target;
    a->reward = reward;
    a->currencyKey = wallet;
    return a;
}

std::shared_ptr<CurrencyScriptable> Wallet(const char* key, const char* icon) {
    auto a = std::make_shared<CurrencyScriptable>();
    a->key = key;
    a->icon = icon;
    return a;
}

// Shared fixture: it owns the fake gateway and keeps pointers to the services and the two wallets
// that tasks pay into. The raw pointers are null until Start has run.
class AchievementPopupTest : public platform::testing::UiTest {
  protected:
    void SetUp() override { SetScreen(1080, 1920); }

    // The wheel task is pending, the chest task open at 9 / 10, the word task claimed.
    void Start(std::vector<std::shared_ptr<AchievementBase>> tasks = {}) {
        // The default tasks are authored as chests, wheel, words, which differs from the order the
        // list should show, so the sorting is really tested.
        if (tasks.empty())
            tasks = {Task(AchievementKind::OpenChestCount, "chests", "Open", "chests", "chest", 10,
                          80, "Key"),
                     Task(AchievementKind::SpinWheelCount, "wheel", "Spin the wheel", "times",
                          "wheel", 3, 50),
                     Task(AchievementKind::CollectWordCount, "words", "Complete", "words", "gift",
                          1, 1500)};
        // Settings are filled before the services exist, so the services find them whenever they
        // first read them.
        Kesto::Settings()->Section<CurrencySection>().currencyScriptables = {
            Wallet("Gem", "gem"), Wallet("Key", "key"), Wallet("SkipItTicket", "ticket")};
        auto set = std::make_shared<AchievementSet>();
        set->achievements = tasks;
        Kesto::Settings()->Section<AchievementSection>().achievementSets = {set};
        // The services and both canvases are created inside one construction block, and the
        // wallets are looked up after it ends.
        world().BeginConstruction();
        auto* go = platform::GameObject::Create("Services");
        go->AddComponent<CurrencyService>();
        data = go->AddComponent<DataService>();
        service = go->AddComponent<AchievementService>();
        go->AddComponent<RewardedService>()->InjectDependencies({{}, gateway});
        scene_view::ScreenCanvas("PanelCanvas", 100)->AddComponent<PanelService>();
        platform::GameObject* popups = scene_view::ScreenCanvas("PopupCanvas", 200);
        popupService = popups->AddComponent<PopupService>();
        popupService->popupPrefabs = SimplePopupsView::All();
        popupService->popupPrefabs.push_back(AchievementPopupView::Template());
        world().EndConstruction();
        gems = Kesto::GetService<CurrencyService>()->GetCurrency("Gem");
        keys = Kesto::GetService<CurrencyService>()->GetCurrency("Key");
        // With the default tasks these counters give 9 of 10 chests, 3 of 3 spins and 1 of 1
        // words: one task still open and two that have reached their target.
        data->Set(Stat::OpenChest, 9);
        data->Set(Stat::SpinWheel, 3);
        data->Set(Stat::CollectWord, 1);
        // The key check recognises the default set, where the word task stands third. Tests that
        // pass their own tasks, such as "chest2" in that place, skip this claim.
        if (tasks.size() > 2 && tasks[2]->key == "words") {
            ASSERT_TRUE(tasks[2]->ClaimReward(1));
        }
        // Empties the gem wallet after the setup claim, so that an amount such as 50 in a test
        // comes from that test's own taps.
        gems->StoreCurrency(0);
    }
    AchievementPopup* Open() {
        popup = popupService->Show<AchievementPopup>();
        // Long enough for the popup to appear and for the list's scroll to the top, which waits
        // one frame.
        tw.StepSeconds(0.6);
        return popup.Get();
    }
    // The shown cards from the top.
    std::vector<AchievementCard*> Cards() {
        // One slot per achievement, filled by data index because the list's active cells need not
        // come in display order. A card that is not active leaves its slot null, so check before
        // using a late index.
        std::vector<AchievementCard*> cards(
            static_cast<std::size_t>(popup->scrollerContainer->scroller->numberOfCells()), nullptr);
        for (platform::RecyclingCell* c : popup->scrollerContainer->scroller->ActiveCells())
            cards[static_cast<std::size_t>(c->dataIndex())] = static_cast<AchievementCard*>(c);
        return cards;
    }
    bool TapOn(platform::Component* c) {
        // Presses the centre of the control's screen rectangle, then steps a frame so the effects
        // of the tap can show. The result tells whether the tap was taken.
        platform::Rect r = ScreenRect(platform::RectTransform::Of(c->gameObject()));
        bool took = Tap({r.x + r.width / 2, r.y + r.height / 2});
        Step();
        return took;
    }
    static bool Shown(AchievementCard* card, AchievementCard::Area area) {
        // The area's enum value is the index into the card's buttons, so this relies on the order
        // in which the view fills that array.
        return card->buttons[static_cast<std::size_t>(area)]->activeSelf();
    }

    // Created with the fixture rather than in Start, so a test can choose the ad outcome before
    // the services are built.
    std::shared_ptr<testing::FakeFrameworkGateway> gateway =
        std::make_shared<testing::FakeFrameworkGateway>();
    DataService* data = nullptr;
    AchievementService* service = nullptr;
    PopupService* popupService = nullptr;
    // A Ref and not a raw pointer, because the closing test checks that it turns empty when the
    // popup is destroyed.
    platform::Ref<AchievementPopup> popup;
    KestoCurrency* gems = nullptr;
    KestoCurrency* keys = nullptr;
};

TEST_F(AchievementPopupTest, ListsPendingThenOpenThenClaimedWithTheirLooks) {
    Start();
    Open();
    std::vector<AchievementCard*> cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    // Expected rows in display order: pending, open, claimed. For chests, 9 / 10 gives a fill of
    // 0.9, and a reward of 1500 is written "1.50k" while 50 and 80 stay as they are.
    const struct {
        const char* key;
        bool claim, rewarded, progress, claimed;
        const char* progressText;
        float fill;
        const char* reward;
    } rows[] = {{"wheel", true, true, false, false, "3 / 3", 1.0f, "50"},
                {"chests", false, false, true, false, "9 / 10", 0.9f, "80"},
                {"words", false, false, false, true, "1 / 1", 1.0f, "1.50k"}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].key);
        AchievementCard* card = cards[i];
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->Achievement()->key, rows[i].key);
        EXPECT_EQ(Shown(card, AchievementCard::ClaimArea), rows[i].claim);
        EXPECT_EQ(Shown(card, AchievementCard::RewardedArea), rows[i].rewarded);
        EXPECT_EQ(Shown(card, AchievementCard::ProgressArea), rows[i].progress);
        EXPECT_EQ(Shown(card, AchievementCard::ClaimedArea), rows[i].claimed);
        // A card has two progress texts in the same place: index 1 for the claimed look and index
        // 0 for the others. The one not in use must be inactive, or both would be drawn over each
        // other.
        EXPECT_EQ(card->progressBarTexts[rows[i].claimed ? 1 : 0]->text(), rows[i].progressText);
        EXPECT_FALSE(card->progressBarTexts[rows[i].claimed ? 0 : 1]->gameObject()->activeSelf());
        EXPECT_NEAR(card->Fill(), rows[i].fill, 1e-4);
        EXPECT_EQ(card->rewardAmountTexts[0]->text(), rows[i].reward);
    }
    EXPECT_EQ(cards[0]->rewardedText->text(), "x2");
    ASSERT_NE(cards[1]->rewardIcons[0]->sprite(), nullptr);
    EXPECT_EQ(cards[1]->rewardIcons[0]->sprite()->name(), "key") << "the chest task pays keys";
    // Prefix, target and postfix are joined with a space after each, hence the space at the end of
    // the expected text.
    EXPECT_EQ(cards[0]->descriptionText->text(), "Spin the wheel 3 times ");
}

TEST_F(AchievementPopupTest, APlainClaimPaysOnceThenTheListMovesTheCardLast) {
    Start();
    Open();
    AchievementCard* first = Cards()[0];
    // Two taps in a row on the same button: the second falls while the claim is still playing and
    // must not pay another 50.
    TapOn(first->claimButton.Get());
    TapOn(first->claimButton.Get());
    EXPECT_DOUBLE_EQ(gems->Currency(), 50) << "paid once, at the tap";
    EXPECT_TRUE(service->HasPendingClaim().Value()) << "the dot goes with the animation";
    // Covers the claim animation, the queued end of the claim on a later frame and the list's new
    // order.
    tw.StepSeconds(1.3);
    EXPECT_FALSE(service->HasPendingClaim().Value());
    std::vector<AchievementCard*> cards = Cards();
    // Claimed ones keep their authored order among themselves.
    EXPECT_EQ(cards[0]->Achievement()->key, "chests");
    // Both wheel and words are claimed now. Wheel was authored second and words third, so wheel
    // comes before words, behind the open chest task.
    EXPECT_EQ(cards[1]->Achievement()->key, "wheel");
    EXPECT_TRUE(Shown(cards[1], AchievementCard::ClaimedArea));
    EXPECT_DOUBLE_EQ(gems->Currency(), 50);
}

// One outcome of the rewarded button. A watched video pays 50 x 2 = 100 gems, and one that is not
// ready pays nothing.
struct RewardedCase {
    const char* name;
    bool adReady;
    double gemsAfterVideo;
};

class AchievementRewardedTest : public AchievementPopupTest,
                                public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(AchievementRewardedTest, AWatchedVideoMultipliesAndAFailedOneLeavesBothClaims) {
    const RewardedCase& c = GetParam();
    // Must come before the tap, since the provider's readiness decides which branch the claim
    // takes.
    gateway->ad->rewardedReady = c.adReady;
    Start();
    Open();
    AchievementCard* first = Cards()[0];
    TapOn(first->rewardedButton.Get());
    // A few frames for the ad's answer to travel back to the card.
    Step(3);
    EXPECT_DOUBLE_EQ(gems->Currency(), c.gemsAfterVideo);
    if (c.adReady) {
        ASSERT_EQ(gateway->ad->rewardedRequests.size(), 1u);
        EXPECT_EQ(gateway->ad->rewardedRequests[0].placement, "RewardVideo.Achievement");
        EXPECT_TRUE(first->Achievement()->IsClaimed());
        return;
    }
    // After a failed video the card must drop its clicked state while the achievement stays
    // pending; otherwise the plain claim below would be refused.
    EXPECT_FALSE(first->IsClicked());
    EXPECT_TRUE(first->Achievement()->IsPendingClaim());
    TapOn(first->claimButton.Get());
    EXPECT_DOUBLE_EQ(gems->Currency(), 50) << "the plain claim still works";
}

// The case name becomes the suffix of the test name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rewarded, AchievementRewardedTest,
                         ::testing::Values(RewardedCase{"Watched", true, 100},
                                           RewardedCase{"NotWatched", false, 0}),
                         [](const auto& info) { return info.param.name; });

TEST_F(AchievementPopupTest, ARecycledCardIsAlwaysShownWhole) {
    // Targets run from 9 to 20 while Start sets the chest counter to 9, so just the first task is
    // pending. Twelve cards are more than the view holds, which forces the list to reuse them.
    std::vector<std::shared_ptr<AchievementBase>> many;
    for (int i = 0; i < 12; ++i)
        many.push_back(Task(AchievementKind::OpenChestCount, ("chest" + std::to_string(i)).c_str(),
                            "Open", "chests", "chest", 9 + i, 10));
    Start(many);
    Open();
    AchievementCard* first = Cards()[0];
    ASSERT_TRUE(first->Achievement()->IsPendingClaim());
    TapOn(first->claimButton.Get());
    tw.StepSeconds(0.95);  // half-way through the scale-out
    ASSERT_LT(first->transform()->localScale().x, 0.9f);
    // Reloads in the middle of the animation, while the first card is still shrunk.
    popup->scrollerContainer->ReloadData();
    Step();
    auto scroller = popup->scrollerContainer->scroller;
    // Going to the far end and back makes the list hand the shrunk card out again. A scale left
    // over from the cut animation would show up in the loop below.
    scroller->SetScrollPosition(scroller->ScrollSize());
    Step(2);
    scroller->SetScrollPosition(0);
    Step(2);
    tw.StepSeconds(1);
    ASSERT_FALSE(scroller->ActiveCells().empty());
    for (platform::RecyclingCell* c : scroller->ActiveCells())
        EXPECT_FLOAT_EQ(c->transform()->localScale().x, 1.0f) << c->dataIndex();
    EXPECT_FALSE(service->HasPendingClaim().Value()) << "the cut claim still updates the dot";
    // The payment happened once, at the tap, and neither the reload nor the scrolling repeated it.
    EXPECT_DOUBLE_EQ(gems->Currency(), 10);
}

TEST_F(AchievementPopupTest, AVideoThatEndsAfterTheCardWasReusedStillPays) {
    std::vector<std::shared_ptr<AchievementBase>> many;
    for (int i = 0; i < 12; ++i)
        many.push_back(Task(AchievementKind::OpenChestCount, ("chest" + std::to_string(i)).c_str(),
                            "Open", "chests", "chest", 9 + i, 10));
    gateway->ad->rewardedReady = true;
    // Keeps the video unfinished until the test sets its result, which leaves time to scroll the
    // card away.
    gateway->ad->rewardedAnswer = testing::FakeAdProvider::RewardedAnswer::Pending;
    Start(many);
    Open();
    AchievementCard* first = Cards()[0];
    // Holds the achievement itself, because the card will point at a different one by the time the
    // video ends.
    std::shared_ptr<AchievementBase> watched = first->Achievement();
    TapOn(first->rewardedButton.Get());
    auto scroller = popup->scrollerContainer->scroller;
    // Scrolling to the end makes the list reuse the tapped card for a later achievement.
    scroller->SetScrollPosition(scroller->ScrollSize());
    Step(3);
    ASSERT_NE(first->Achievement(), watched) << "the card now shows another achievement";
    // The video now ends in success. The reward must go to the watched achievement and not to the
    // one the card shows: 10 x 2 = 20 gems.
    gateway->ad->pendingRewarded.SetResult(true);
    tw.StepSeconds(0.5);
    EXPECT_TRUE(watched->IsClaimed());
    EXPECT_DOUBLE_EQ(gems->Currency(), 20);
    EXPECT_FALSE(service->HasPendingClaim().Value());
}

TEST_F(AchievementPopupTest, TheHomeButtonClosesAndTheListGoesAtOnce) {
    Start();
    Open();
    TapOn(popup->homeButton.Get());
    // Time for the closing animation. The popup destroys itself as soon as it has disappeared, so
    // the Ref must be empty by then.
    tw.StepSeconds(0.5);
    EXPECT_FALSE(popup) << "destroyed right after it disappeared";
}

// The same fixture drawing through a software renderer, so that tests can save the frame and look
// at its pixels.
class AchievementScreenshotTest : public AchievementPopupTest {
  protected:
    // The backend is installed before the base SetUp sets the screen, and both use 1080 x 1920 so
    // that screen positions match pixels.
    void SetUp() override {
        std::string error;
        backend = platform::SdlSoftwareBackend::Create(1080, 1920, &error);
        ASSERT_TRUE(backend) << error;
        world().Service<platform::RenderService>().SetBackend(backend);
        AchievementPopupTest::SetUp();
    }
    std::shared_ptr<platform::SdlSoftwareBackend> backend;
    platform::testing::TempDir dir;
};

TEST_F(AchievementScreenshotTest, TheListWithAClaimableCard) {
    // Four tasks for three looks: the wheel is pending, chests and score are open, and the words
    // are claimed below. The display order therefore equals the authored order here.
    Start(
        {Task(AchievementKind::SpinWheelCount, "wheel", "Spin the wheel", "times", "wheel", 3, 50),
         Task(AchievementKind::OpenChestCount, "chests", "Open", "chests", "chest", 10, 2, "Key"),
         Task(AchievementKind::TotalScoreCount, "score", "Score", "points in total", "star", 25000,
              2000),
         Task(AchievementKind::CollectWordCount, "words", "Complete", "words", "gift", 1, 1500)});
    data->Set(Stat::CollectWord, 1);
    // Start claims the word task just when it stands third; here it stands fourth, so the test
    // claims it before opening the popup.
    service->AchievementSet()->achievements[3]->ClaimReward(1);
    Open();
    std::string path = dir.File("achievements.png");
    ASSERT_TRUE(backend->SaveScreenshot(path));
    std::string error;
    auto image = platform::PixelImage::LoadPng(path, &error);
    ASSERT_TRUE(image) << error;
    std::vector<AchievementCard*> cards = Cards();
    ASSERT_EQ(cards.size(), 4u);
    // Reads the pixel at a fraction of a control's screen rectangle, where 0.5, 0.5 is the centre.
    auto at = [&](platform::Component* c, float fx, float fy) {
        platform::Rect r = ScreenRect(platform::RectTransform::Of(c->gameObject()));
        return image->PixelAtScreen(static_cast<int>(r.x + r.width * fx),
                                    static_cast<int>(r.y + r.height * fy));
    };
    // The claimable card's claim button is drawn green, the claimed card's background dark.
    platform::Color32 claim = at(cards[0]->claimButton.Get(), 0.9f, 0.5f);
    EXPECT_GT(claim.g, claim.r + 40) << "a green claim button";
    // The point lies 0.1 of the card's height from its edge, clear of the description and the
    // progress bar, so it hits plain background.
    platform::Color32 pending = at(cards[0]->cardBackground.Get(), 0.35f, 0.1f);
    platform::Color32 claimed = at(cards[3]->cardBackground.Get(), 0.35f, 0.1f);
    // The view's colours sum to 92 + 78 + 168 = 338 for a pending card and 40 + 42 + 72 = 154 for
    // a claimed one. The gap of 184 leaves ample room over the 60 asked for.
    EXPECT_GT(pending.r + pending.g + pending.b, claimed.r + claimed.g + claimed.b + 60);
    // Index 1 is the amount on the progress chip, the one an open card shows. A round 2000 is
    // written "2k", without the decimals that 1500 gets.
    EXPECT_EQ(cards[2]->rewardAmountTexts[1]->text(), "2k");
}

}  // namespace
}  // namespace game
