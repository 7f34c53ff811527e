// A headless frame of the daily reward popup, written to PNG and read back: two claimed
// days, today's card, upcoming days and two days beyond a short table.
#include <gtest/gtest.h>

#include "game/meta/daily_rewards/daily_reward_card.h"
#include "game/meta/daily_rewards/daily_reward_test_fixture.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/render/pixel_image.h"
#include "platform/render/render_service.h"
#include "platform/render/sdl_software_backend.h"

namespace game {
namespace {

class DailyRewardScreenshotTest : public testing::DailyRewardTest {
  protected:
    void SetUp() override {
        std::string error;
        backend = platform::SdlSoftwareBackend::Create(1080, 1920, &error);
        ASSERT_TRUE(backend) << error;
        world().Service<platform::RenderService>().SetBackend(backend);
        DailyRewardTest::SetUp();
    }
    // The colour in the middle of an element, as drawn.
    static platform::Color32 At(const platform::PixelImage& image, platform::Component* c,
                                float fx = 0.5f, float fy = 0.5f) {
        platform::Rect r = ScreenRect(platform::RectTransform::Of(c->gameObject()));
        return image.PixelAtScreen(static_cast<int>(r.x + r.width * fx),
                                   static_cast<int>(r.y + r.height * fy));
    }

    std::shared_ptr<platform::SdlSoftwareBackend> backend;
    platform::testing::TempDir dir;
};

TEST_F(DailyRewardScreenshotTest, ClaimedCurrentUpcomingAndLockedDays) {
    table = testing::GemTable(5);
    table.dailyRewardDayDatas[2].gifts.push_back({1, 2});
    Start(2);
    Settle();
    daily->PendGiftAsClaimable(true);
    DailyRewardPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    tw.StepSeconds(0.2);

    std::string path = dir.File("daily_reward.png");
    ASSERT_TRUE(backend->SaveScreenshot(path));
    std::string error;
    auto image = platform::PixelImage::LoadPng(path, &error);
    ASSERT_TRUE(image) << error;
    // Away from the gifts: the card faces carry the day's state.
    auto face = [&](int i) { return At(*image, Card(popup, i)->cardImage.Get(), 0.5f, 0.92f); };
    EXPECT_GT(face(0).g, face(0).r) << "claimed days are green";
    EXPECT_LE(platform::Color32::Distance(face(2), ui_palette::kWarm), 40) << "today is warm";
    EXPECT_GT(face(3).b, face(3).r) << "upcoming days are blue";
    EXPECT_LT(static_cast<int>(face(5).r) + face(5).g + face(5).b,
              static_cast<int>(face(3).r) + face(3).g + face(3).b)
        << "locked days are darker than upcoming ones";
    EXPECT_TRUE(Card(popup, 5)->lockMark->activeSelf());
    EXPECT_TRUE(Card(popup, 0)->tick->activeSelf());
    EXPECT_TRUE(popup->claim->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
