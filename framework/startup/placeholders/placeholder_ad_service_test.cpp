/*
 * Checks that an interstitial request completes at once with false and logs its reason exactly
 * once, and that the rating provider is called, with true, only when the caller asked for the
 * rating check.
 */
#include "framework/startup/placeholders/placeholder_ad_service.h"

#include <gtest/gtest.h>

#include "platform/testing/test_world.h"

namespace framework {
namespace {

class CountingRating final : public IRatingProvider {
  public:
    bool OnReadyToShowRating(bool isPlayerHappy) override {
        calls.push_back(isPlayerHappy);
        return false;
    }
    std::vector<bool> calls;
};

class PlaceholderAdTest : public platform::testing::WorldTest {};

TEST_F(PlaceholderAdTest, InterstitialSaysWhyNoAdShowsAndGivesTheRatingItsChanceWhenAsked) {
    struct {
        bool shouldCheckRating;
        std::vector<bool> expectedRatingCalls;
    } cases[] = {{true, {true}}, {false, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shouldCheckRating ? "rating check on" : "rating check off");
        // Both cases share the fixture's world, so without this the second would also count the
        // first one's log line and find 2 instead of 1.
        tw.ClearLog();
        auto rating = std::make_shared<CountingRating>();
        PlaceholderAdService ads(rating);
        platform::Task<bool> shown = ads.ShowInterstitial("Level", c.shouldCheckRating, {});
        ASSERT_TRUE(shown.IsCompleted());
        EXPECT_FALSE(shown.Result());
        EXPECT_EQ(tw.LogCount("No registered interstitial ad unit."), 1);
        EXPECT_EQ(rating->calls, c.expectedRatingCalls);
    }
}

}  // namespace
}  // namespace framework
