// A shield won on the free-spin slots reaches the player and the home screen, whose
// shield offers make way for it at once.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "framework/config/i_configurable.h"
#include "framework/config/vantix_config.h"
#include "game/foundation/config/i_free_spin_settings.h"
#include "game/foundation/player/shield_state.h"
#include "game/menus/common/menus_test_fixture.h"
#include "game/menus/home/home_menu.h"
#include "game/meta/freespin/free_spin_clock.h"
#include "game/meta/freespin/freespin_popup.h"
#include "platform/core/random.h"

namespace game {
namespace {

// Every spin wins.
class LuckySpins final : public framework::VantixConfig, public IFreeSpinSettings {
  public:
    std::string_view RuleName() const override { return "Lucky spins"; }
    std::string_view ConfigName() const override { return "LuckySpins"; }
    const framework::IConfigurable& ConfigData() const override { return data_; }
    // Ignores what it is given, so the fixed interval and win chance below hold for the whole
    // test.
    void SetConfigData(const framework::IConfigurable&) override {}
    int SpinIntervalInSeconds() const override { return 3600; }
    float SpinWinPercentage() const override { return 1; }

  private:
    struct Data final : framework::IConfigurable {};
    Data data_;
};

class HomeFreeSpinTest : public testing::MenusTest {};

TEST_F(HomeFreeSpinTest, AShieldWonOnTheSlotsClearsTheHomeShieldOffers) {
    HomeMenu* home = Menu<HomeMenu>();
    // The offers must be showing at the start, or the checks at the end would pass without the win
    // having done anything.
    ASSERT_TRUE(home->shieldButton->gameObject()->activeSelf());
    ASSERT_TRUE(home->playWithShieldButton->gameObject()->activeSelf());
    ASSERT_FALSE(ShieldState::HasShield());

    ServiceDependencies lucky = dependencies;
    // The record is added to a copy, so the fixture's own dependencies stay as they were. It is
    // injected before the popup is shown.
    lucky.records.push_back(std::make_shared<LuckySpins>());
    Popups()->InjectDependencies(lucky);
    // A stored time one second in the past makes the free spin due now.
    FreeSpinClock::Store(FreeSpinClock::Now() - 1);
    platform::Ref<FreespinPopup> popup = Popups()->Show<FreespinPopup>();
    ASSERT_TRUE(popup);
    Settle();
    // Seeded right before the click, after the popup has settled, so draws made while it opens
    // cannot shift the sequence.
    platform::Random::InitState(1);  // the first draw picks the shield
    popup->OnSpinButtonClicked();
    // Stops as soon as the spin ends, and after 1800 steps at the latest, so a stuck spin fails
    // the next assertion instead of hanging the test.
    for (int i = 0; i < 60 * 30 && popup->IsClicked(); ++i)
        Step();
    ASSERT_FALSE(popup->IsClicked()) << "the spin ended";
    ASSERT_EQ(popup->GetPrizeType(), PrizeType::Shield);
    ASSERT_TRUE(popup->HasWon());

    EXPECT_TRUE(ShieldState::HasShield()) << "the next run starts with it";
    // This is the same menu object as at the start: the win has to reach a home screen that is
    // already open, without rebuilding it.
    EXPECT_FALSE(home->shieldButton->gameObject()->activeSelf());
    EXPECT_FALSE(home->playWithShieldButton->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
