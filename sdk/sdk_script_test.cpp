#include "sdk/sdk_script.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/testing/test_world.h"

namespace sdk {
namespace {

class SdkScriptTest : public platform::testing::WorldTest {};

TEST_F(SdkScriptTest, ReadsSecondsFromASectionAndIgnoresWhatIsNotSeconds) {
    ASSERT_TRUE(SdkScript::LoadText(
        R"({"vantix": {"initDelaySeconds": 1.5, "negative": -2, "text": "3", "nan": null}, "ads": 4})"));
    struct Case {
        const char* section;
        const char* key;
        double expected;
        bool warns;
    } cases[] = {
        {"vantix", "initDelaySeconds", 1.5, false},
        {"vantix", "missing", 0, false},
        {"nowhere", "initDelaySeconds", 0, false},
        {"ads", "initDelaySeconds", 0, false},
        {"vantix", "negative", 0, true},
        {"vantix", "text", 0, true},
        {"vantix", "nan", 0, true},
    };
    for (const Case& c : cases) {
        tw.ClearLog();
        EXPECT_DOUBLE_EQ(SdkScript::Seconds(c.section, c.key), c.expected)
            << c.section << "." << c.key;
        EXPECT_EQ(tw.LogContains("is not a number of seconds", platform::LogLevel::Warning),
                  c.warns)
            << c.section << "." << c.key;
    }
}

TEST_F(SdkScriptTest, ABadScriptIsRefusedAndTheLastGoodOneKept) {
    ASSERT_TRUE(SdkScript::LoadText(R"({"vantix": {"initDelaySeconds": 2}})"));
    for (const char* bad : {"{\"vantix\": ", "[1, 2]", "\"text\"", ""}) {
        tw.ClearLog();
        EXPECT_FALSE(SdkScript::LoadText(bad)) << bad;
        EXPECT_TRUE(tw.LogContains("The SDK script", platform::LogLevel::Error)) << bad;
        EXPECT_DOUBLE_EQ(SdkScript::Seconds("vantix", "initDelaySeconds"), 2) << bad;
    }
    platform::testing::TempDir dir;
    EXPECT_FALSE(SdkScript::LoadFile(dir.File("missing.json")));
    std::ofstream(dir.File("script.json")) << R"({"vantix": {"initDelaySeconds": 0.25}})";
    EXPECT_TRUE(SdkScript::LoadFile(dir.File("script.json")));
    EXPECT_DOUBLE_EQ(SdkScript::Seconds("vantix", "initDelaySeconds"), 0.25);
}

TEST(SdkScriptWorldTest, EveryNewWorldStartsWithoutAScript) {
    platform::testing::TestWorld tw;
    ASSERT_TRUE(SdkScript::LoadText(R"({"vantix": {"initDelaySeconds": 2}})"));
    tw.Restart();
    EXPECT_DOUBLE_EQ(SdkScript::Seconds("vantix", "initDelaySeconds"), 0);
}

}  // namespace
}  // namespace sdk
