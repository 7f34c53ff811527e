/*
 * Checks the density helpers against tables of given screen facts, then through the application's
 * own state. The table tests pass size and density as arguments and need no world. The last test
 * creates a test world first, writes the density and size into the application state, and calls
 * the overloads that take the density from there.
 */
#include "framework/util/pixel_point_utils.h"

#include <gtest/gtest.h>

#include "platform/core/application.h"
#include "platform/testing/test_world.h"

namespace framework {
namespace {

TEST(PixelPointUtilsTest, PointsToPixelsByTheRoundedDensityFactor) {
    struct Row {
        float dpi;
        float width, height;
    };
    const Row rows[] = {
        {420, 960, 150},                                    // factor 2.625 -> 3
        {0, 320, 50},                                       // unknown: 163 dpi, factor 1
        {-5, 320, 50},    {163, 320, 50}, {400, 640, 100},  // 2.5 -> 2 (halves to even)
        {480, 960, 150},                                    // 3
        {560, 1280, 200},                                   // 3.5 -> 4
        {80, 0, 0},                                         // 0.5 -> 0
        {240, 640, 100},                                    // 1.5 -> 2
    };
    for (const Row& row : rows) {
        platform::Vector2 px = PixelPointUtils::GetPixelsFromPoints(320, 50, row.dpi);
        // The factor is whole, so products this small are exact in a float and plain equality is
        // enough.
        EXPECT_EQ(px.x, row.width) << row.dpi;
        EXPECT_EQ(px.y, row.height) << row.dpi;
    }
}

TEST(PixelPointUtilsTest, TabletNeedsASquarishScreenAndALargeDiagonal) {
    struct Row {
        int width, height;
        float dpi;
        bool tablet;
    };
    // The side ratio is cut to a whole number: 2340 by 1080 gives 2 and fails even at 25.8 inches,
    // while 1920 by 1200 gives 1 and leaves the decision to the diagonal.
    const Row rows[] = {
        {2340, 1080, 100, false},                            // side ratio 2, whatever the size
        {2340, 1080, 420, false}, {1920, 1200, 240, true},   // 9.4 inches
        {1200, 1920, 240, true},  {1920, 1200, 480, false},  // 4.7 inches
        {1280, 800, 232, true},                              // 6.5 inches, just
        {1000, 0, 160, false},  // a zero side gives ratio 0 but no diagonal to speak of
        {800, 600, 0, false},   // unknown density: 163 dpi, 6.1 inches
    };
    for (const Row& row : rows)
        EXPECT_EQ(PixelPointUtils::IsTablet(row.width, row.height, row.dpi), row.tablet)
            << row.width << "x" << row.height << " at " << row.dpi;
}

TEST(PixelPointUtilsTest, ReadsTheScreenOfTheApplication) {
    platform::testing::TestWorld tw;
    auto& app = platform::Application::State();
    app.dpi = 420;
    app.screenWidth = 1200;
    app.screenHeight = 1920;
    EXPECT_EQ(PixelPointUtils::GetPixelsFromPoints(320, 50).y, 150);
    EXPECT_FALSE(PixelPointUtils::IsTablet());  // 5.4 inches
    // The same pixels now span 9.4 inches, so the second call must see the new density.
    app.dpi = 240;
    EXPECT_TRUE(PixelPointUtils::IsTablet());
}

}  // namespace
}  // namespace framework
