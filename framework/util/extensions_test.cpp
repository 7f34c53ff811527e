/*
 * Checks a group of small utilities: map merging, first-match search, texture stacking, canvas
 * heights, and the culture and application adapters. Tests that set application state or read the
 * log create a TestWorld first and then work through platform::Application or the log. The merge,
 * search and successful stacking cases need no world, since they work on plain values.
 */
#include "framework/util/extensions.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "framework/util/application_adapter.h"
#include "framework/util/culture_info_adapter.h"
#include "framework/util/dictionary_extensions.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/render/texture.h"
#include "platform/testing/test_world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace framework {
namespace {

using platform::Color32;
using platform::Texture2D;

TEST(DictionaryExtensionsTest, SecondWinsAndInputsStay) {
    // Key b is in both maps with different values and shows which side wins; a and c show that
    // keys found in one map survive.
    std::unordered_map<std::string, std::string> first{{"a", "1"}, {"b", "2"}};
    std::unordered_map<std::string, std::string> second{{"b", "3"}, {"c", "4"}};
    auto merged = DictionaryExtensions::Merge(first, second);
    EXPECT_EQ(merged,
              (std::unordered_map<std::string, std::string>{{"a", "1"}, {"b", "3"}, {"c", "4"}}));
    EXPECT_EQ(first.at("b"), "2");
    EXPECT_EQ(second.size(), 2u);
    EXPECT_TRUE(DictionaryExtensions::Merge(std::map<int, int>{}, std::map<int, int>{}).empty());
}

TEST(ExtensionsTest, FindIndexStopsAtTheFirstMatch) {
    std::vector<int> values{3, 8, 8, 1};
    int calls = 0;
    EXPECT_EQ(Extensions::FindIndex(values,
                                    [&](int v) {
                                        ++calls;
                                        return v == 8;
                                    }),
              1);
    // Two calls cover indices 0 and 1. A third would mean the search went on to the second 8.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Extensions::FindIndex(values, [](int v) { return v > 100; }), -1);
    EXPECT_EQ(Extensions::FindIndex(std::vector<int>{}, [](int) { return true; }), -1);
}

// The tag fills red, green and blue alike, so reading the red channel is enough to tell which
// texture a pixel came from.
Texture2D Filled(const char* name, int w, int h, std::uint8_t tag) {
    return Texture2D(name, w, h, Color32{tag, tag, tag, 255});
}

TEST(ExtensionsTest, CombineTexturesStacksFirstAboveSecondCentred) {
    Texture2D first = Filled("first", 2, 1, 1);
    Texture2D second = Filled("second", 4, 2, 2);
    // Exactly large enough: 4 is the wider width and 3 is the sum of the heights 1 and 2. The
    // narrower first block is shifted by (4 - 2) / 2 = 1 column, and the pixels beside it keep the
    // 0 of the new texture.
    Texture2D combined("combined", 4, 3);
    ASSERT_TRUE(Extensions::CombineTextures(combined, first, second));
    // Rows from the top: first (centred at column 1), then second's two rows.
    const std::uint8_t expected[3][4] = {{0, 1, 1, 0}, {2, 2, 2, 2}, {2, 2, 2, 2}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(combined.GetPixel(x, y).r, expected[y][x]) << x << "," << y;
}

TEST(ExtensionsTest, CombineTexturesRefusesATooSmallTarget) {
    platform::testing::TestWorld tw;
    Texture2D first = Filled("first", 4, 2, 1);
    Texture2D second = Filled("second", 2, 2, 2);
    // The width fits, but the stacked heights need 2 + 2 = 4 rows and there are 3.
    Texture2D combined("combined", 4, 3);
    EXPECT_FALSE(Extensions::CombineTextures(combined, first, second));
    // Both blocks are opaque, so an alpha of 0 in the top-left corner, where first would start,
    // shows that the size check came before any write.
    EXPECT_EQ(combined.GetPixel(0, 0).a, 0);  // nothing written
    EXPECT_TRUE(tw.LogContains("CombineTextures", platform::LogLevel::Error));
}

TEST(ExtensionsTest, HeightForCanvasScalesScreenPixelsToTheCanvasOrKeepsThemWithoutAScreen) {
    struct {
        const char* name;
        int screenHeight;
        float expected;  // for 100 screen pixels on a 1920-unit-high canvas
    } cases[] = {
        {"half-height screen: twice the units", 960, 200},
        {"no screen height: the height as given", 0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::testing::TestWorld tw;
        tw.world().BeginConstruction();
        platform::GameObject* go = platform::GameObject::Create("Canvas");
        platform::RectTransform::Of(go)->SetSizeDelta({1080, 1920});
        platform::Canvas* canvas = go->AddComponent<platform::Canvas>();
        tw.world().EndConstruction();
        // The screen height is read when HeightForCanvas is called, so it can be set after the
        // canvas is built. With 960 the result is 1920 / 960 * 100 = 200; with 0 the division is
        // skipped.
        platform::Application::State().screenHeight = c.screenHeight;
        EXPECT_FLOAT_EQ(Extensions::HeightForCanvas(*canvas, 100), c.expected);
    }
}

TEST(ApplicationAdaptersTest, CultureIsTakenAtConstruction) {
    platform::testing::TestWorld tw;
    platform::Application::State().cultureName = "de-DE";
    CultureInfoAdapter culture;
    // Changed after the adapter was built, so an adapter that looked the name up on demand would
    // return this one.
    platform::Application::State().cultureName = "fr-FR";
    EXPECT_EQ(culture.Name(), "de-DE");
}

TEST(ApplicationAdaptersTest, ApplicationAdapterForwards) {
    platform::testing::TestWorld tw;
    ApplicationAdapter app;
    std::vector<std::string> seen;
    platform::Connection watch = app.LogMessageReceived().Connect(
        [&](std::string_view message, std::string_view, platform::LogLevel type) {
            // Other levels are filtered out, so unrelated log lines cannot disturb the exact
            // comparison below.
            if (type == platform::LogLevel::Warning)
                seen.emplace_back(message);
        });
    platform::Log::Warning("watched");
    watch.Disconnect();
    platform::Log::Warning("unwatched");
    EXPECT_EQ(seen, std::vector<std::string>{"watched"});

    app.OpenURL("https://example.org/page");
    EXPECT_EQ(platform::Application::lastOpenedUrl(), "https://example.org/page");
    Extensions::CopyToClipboard("account-1");
    EXPECT_EQ(platform::Application::clipboard(), "account-1");
    app.Quit(3);
    EXPECT_TRUE(platform::Application::quitRequested());
    EXPECT_EQ(platform::Application::State().exitCode, 3);
}

}  // namespace
}  // namespace framework
