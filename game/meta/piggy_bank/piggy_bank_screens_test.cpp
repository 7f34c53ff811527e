/*
 * Checks the bank's popup, home button and payout popup against a real bank service with a fake
 * feature lock. The fixture registers both popup templates, and each test calls Bank with a stored
 * amount before it opens a screen. Later steps advance frames or tween time by hand and then read
 * the widgets, the bank and the gem currency. A last group draws the popup and compares pixels.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/foundation/services/i_feature_unlocks.h"
#include "game/meta/economy/game_configs.h"
#include "game/meta/piggy_bank/piggy_bank_claim_popup.h"
#include "game/meta/piggy_bank/piggy_bank_meta_button.h"
#include "game/meta/piggy_bank/piggy_bank_popup.h"
#include "game/meta/piggy_bank/piggy_bank_service.h"
#include "game/meta/piggy_bank/piggy_bank_view.h"
#include "game/testing/meta_popups_fixture.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"

namespace game {
namespace {

// Starts locked, so a test decides the frame in which the piggy unlocks. Other features always
// count as unlocked.
class FakeUnlocks final : public BaseService<FakeUnlocks>, public IFeatureUnlocks {
  public:
    bool piggy = false;
    bool IsFeatureUnlocked(std::string_view featureId, int) override {
        return featureId != "piggy" || piggy;
    }
};

class PiggyScreensTest : public testing::MetaPopupsTest {
  protected:
    // Tests share these limits, 40 to claim and 100 to be full, unless they change them before
    // calling Bank.
    void SetUp() override {
        MetaPopupsTest::SetUp();
        popups->popupPrefabs.push_back(PiggyBankView::PopupTemplate());
        popups->popupPrefabs.push_back(PiggyBankView::ClaimPopupTemplate());
        configs->data.piggyBankClaimableGemCount = 40;
        configs->data.piggyBankMaxGemCount = 100;
    }
    // The stored amount is written before the service is created, so it is there when the service
    // starts. Injection happens inside the construction block, before the world finishes setting
    // up the new components.
    void Bank(float stored) {
        platform::Preferences::SetFloat(PiggyBankService::CURRENT_GEM_COUNT_KEY, stored);
        world().BeginConstruction();
        auto* go = platform::GameObject::Create("Piggy");
        bank = go->AddComponent<PiggyBankService>();
        bank->InjectDependencies(ServiceDependencies{{configs}});
        unlocks = go->AddComponent<FakeUnlocks>();
        world().EndConstruction();
    }
    std::shared_ptr<GameConfigs> configs = std::make_shared<GameConfigs>();
    PiggyBankService* bank = nullptr;
    FakeUnlocks* unlocks = nullptr;
};

// One row of input and expected result; the name becomes the test's suffix.
struct FillCase {
    const char* name;
    float capacity;
    float amount;
    bool markShown;
    float fill;
    bool claimable;
};

class PiggyPopupFillTest : public PiggyScreensTest,
                           public ::testing::WithParamInterface<FillCase> {};

TEST_P(PiggyPopupFillTest, TheFillTheMarkAndTheAmounts) {
    const FillCase& c = GetParam();
    // Has to be set before Bank, which hands the configs to the service.
    configs->data.piggyBankMaxGemCount = c.capacity;
    Bank(c.amount);
    platform::Ref<PiggyBankPopup> popup = popups->Show<PiggyBankPopup>();
    Settle();
    ASSERT_TRUE(popup);
    EXPECT_FLOAT_EQ(popup->filler->fillAmount(), c.fill);
    EXPECT_EQ(popup->locatorEnough->gameObject()->activeSelf(), c.markShown);
    if (c.markShown) {
        // 40 of 100 on a 700-wide bar: 40 % of the way from its left end.
        EXPECT_NEAR(popup->locatorEnough->anchoredPosition().x, 0.4f * 700 - 350, 0.5f);
    }
    // The cast drops the fraction just as the popup does, so 30.7 must read "30".
    EXPECT_EQ(popup->currentGemAmountText->text(), std::to_string(static_cast<int>(c.amount)));
    EXPECT_EQ(popup->maxGemAmountText->text(), std::to_string(static_cast<int>(c.capacity)));
    EXPECT_EQ(popup->claimButton->gameObject()->activeSelf(), c.claimable);
    EXPECT_TRUE(data->IsShownPiggyBankPopup());
}

// 50 is past the 40 needed to claim, while 30.7 is short of it. The zero and negative capacities
// check that the bar is empty and the mark hidden instead of a division by such a capacity showing
// up.
INSTANTIATE_TEST_SUITE_P(Piggy, PiggyPopupFillTest,
                         ::testing::Values(FillCase{"HalfFull", 100, 50, true, 0.5f, true},
                                           FillCase{"BelowClaimable", 100, 30.7f, true, 0.307f,
                                                    false},
                                           FillCase{"NoCapacity", 0, 0, false, 0, false},
                                           FillCase{"NegativeCapacity", -10, 0, false, 0, false}),
                         [](const auto& info) { return info.param.name; });

// Covers the polling and the gem subscription together: locked, unlocked, partly full, full and
// emptied again.
TEST_F(PiggyScreensTest, TheMetaButtonShowsFromTheFrameItUnlocksAndBobsWhenFull) {
    Bank(60);
    world().BeginConstruction();
    PiggyBankMetaButton* button = PiggyBankView::BuildMetaButton(popups->transform(), {0, -600});
    world().EndConstruction();
    // The button's shown flag begins as true, so this frame proves that the first poll hides a
    // locked piggy.
    Step();
    EXPECT_FALSE(button->IsShown());
    EXPECT_FALSE(button->body->activeSelf());
    unlocks->piggy = true;
    Step();
    EXPECT_TRUE(button->IsShown()) << "shown from the frame it unlocks";
    // Slightly longer than the 0.5 second fill, so the bar has arrived at 60 / 100.
    tw.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(button->progressBar->fillAmount(), 0.6f);
    EXPECT_FALSE(button->IsBobbing());
    // 60 + 50 passes the capacity of 100; the fill must still end at exactly 1.
    bank->AddGem(50);
    tw.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(button->progressBar->fillAmount(), 1);
    EXPECT_TRUE(button->IsBobbing()) << "a full piggy bobs";
    bank->ResetBank();
    Step();
    EXPECT_FALSE(button->IsBobbing());
}

// Follows the whole payout: cracks that pay nothing, the break that pays, an extra tap and the
// timed close.
TEST_F(PiggyScreensTest, CrackingThePiggyPaysTheBankAndCloses) {
    Bank(60);
    platform::Ref<PiggyBankClaimPopup> popup = popups->Show<PiggyBankClaimPopup>();
    Settle();
    // Read from the template, so the test keeps working if crack stages are added or removed.
    const int stages = static_cast<int>(popup->piggySprites.size());
    for (int i = 1; i < stages; ++i) {
        popup->OnClaimButtonClicked();
        EXPECT_EQ(popup->CurrentSpriteIndex(), i);
        EXPECT_FLOAT_EQ(bank->CurrentGems(), 60) << "not yet broken";
    }
    // This tap goes past the last sprite. Currency and bank are checked at once, so the payment
    // must not wait for the gems' flight.
    popup->OnClaimButtonClicked();
    EXPECT_FALSE(popup->IsActive());
    EXPECT_TRUE(popup->particle->activeSelf());
    EXPECT_DOUBLE_EQ(gems->Currency(), 60);
    EXPECT_FLOAT_EQ(bank->CurrentGems(), 0);
    // The popup is still there at this point, and a tap on the broken piggy must change nothing.
    popup->OnClaimButtonClicked();
    EXPECT_DOUBLE_EQ(gems->Currency(), 60) << "paid once";
    // One second past the timeout, leaving time for the popup to disappear.
    tw.StepSeconds(PiggyBankClaimPopup::kCloseTimeoutSeconds + 1);
    EXPECT_FALSE(popup) << "closed even with no counter to land in";
}

// 10 gems are below the 40 needed, so the bank refuses and the popup must close without the timer.
TEST_F(PiggyScreensTest, ARefusedPayoutStillClosesThePopup) {
    Bank(10);
    platform::Ref<PiggyBankClaimPopup> popup = popups->Show<PiggyBankClaimPopup>();
    Settle();
    // As many taps as sprites: all but the last show a crack, and the last one breaks the piggy.
    for (std::size_t i = 0; i < popup->piggySprites.size(); ++i)
        popup->OnClaimButtonClicked();
    Settle();
    EXPECT_FALSE(popup);
    EXPECT_FLOAT_EQ(bank->CurrentGems(), 10) << "below the claimable amount nothing is paid";
    EXPECT_DOUBLE_EQ(gems->Currency(), 0);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

class PiggyScreenshotTest : public PiggyScreensTest {
  protected:
    // Turns drawing on for this fixture, which the screenshot below needs.
    bool Draws() const override { return true; }
};

TEST_F(PiggyScreenshotTest, ThePopupShowsTheFillTheMarkAndTheButtonThatBreaksIt) {
    Bank(70);
    platform::Ref<PiggyBankPopup> popup = popups->Show<PiggyBankPopup>();
    Settle();
    ASSERT_TRUE(popup);
    auto shot = Shot("piggy.png");
    // Stops here if there is no picture, since the lines below read through it.
    ASSERT_TRUE(shot);
    // Left of the mark the bar is filled, right of 70 % it is the empty track.
    const platform::Color32 filled = shot->PixelAtScreen(540 - 200, 960 - 100 + 20);
    // A 700-wide bar centred at 540 runs from 190 to 890, and 70 % of it ends at 680. The samples
    // at 340 and 840 are well to either side of that edge.
    const platform::Color32 empty = shot->PixelAtScreen(540 + 300, 960 - 100 + 20);
    // Colours are compared with a tolerance of 20, so small drawing differences do not fail the
    // test.
    EXPECT_LE(platform::Color32::Distance(filled, ui_palette::kGold), 20);
    EXPECT_LE(platform::Color32::Distance(empty, ui_palette::kBar), 20);
}

}  // namespace
}  // namespace game
