/*
 * Loads scripts from text and from temporary files, then checks both what Seconds returns and what
 * was logged. The refusal tests load a good script first, so that its value still being readable
 * shows the bad input changed nothing. The log is cleared between table cases to tie each warning
 * to its own case.
 */
#include "sdk/sdk_script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/test_world.h"

namespace sdk {
namespace {

class SdkScriptTest : public platform::testing::WorldTest {};

TEST_F(SdkScriptTest, ReadsSecondsFromASectionAndIgnoresWhatIsNotSeconds) {
    // The extra keys are unknown ones, yet they can be read back, which lets one section hold
    // every kind of bad value. The "ads" section is a number, so it reads as an empty object.
    ASSERT_TRUE(SdkScript::LoadText(
        R"({"vantix": {"initDelaySeconds": 1.5, "negative": -2, "text": "3", "nan": null}, "ads": 4})"));
    // An absent key, an absent section and a section that is no object all give 0 silently; a
    // warning is expected just where a key exists with an unusable value.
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
        // Loading has already warned about the unknown keys, and earlier cases may have warned
        // too, so each case starts from an empty log.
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
    // In order: cut-off JSON, an array, a bare string and no text at all. The array and the string
    // are valid JSON, so they are refused for not being objects.
    for (const char* bad : {"{\"vantix\": ", "[1, 2]", "\"text\"", ""}) {
        tw.ClearLog();
        EXPECT_FALSE(SdkScript::LoadText(bad)) << bad;
        EXPECT_TRUE(tw.LogContains("The SDK script", platform::LogLevel::Error)) << bad;
        EXPECT_DOUBLE_EQ(SdkScript::Seconds("vantix", "initDelaySeconds"), 2) << bad;
    }
    platform::testing::TempDir dir;
    EXPECT_FALSE(SdkScript::LoadFile(dir.File("missing.json")));
    // The temporary stream is destroyed at the end of this statement, which writes out and closes
    // the file before LoadFile opens it.
    std::ofstream(dir.File("script.json")) << R"({"vantix": {"initDelaySeconds": 0.25}})";
    EXPECT_TRUE(SdkScript::LoadFile(dir.File("script.json")));
    EXPECT_DOUBLE_EQ(SdkScript::Seconds("vantix", "initDelaySeconds"), 0.25);
}

// The doubled "The SDK script the SDK script" in the expected texts is the message's own wording
// followed by the default origin. In the last case the JSON escape becomes a real control
// character, which the log must show as the plain characters \x1b.
TEST_F(SdkScriptTest, UnknownSectionsAndKeysAreWarnedAboutByName) {
    struct {
        const char* script;
        std::vector<std::string> warned;  // every warning expected, in order
    } cases[] = {
        {R"({"vantix": {"initDelaySeconds": 1}})", {}},
        {R"({"vantx": {"initDelaySeconds": 1}})",
         {"The SDK script the SDK script has an unknown section \"vantx\"; it is ignored"}},
        {R"({"vantix": {"initDelaySecond": 1, "initDelaySeconds": 2}})",
         {"The SDK script the SDK script has an unknown key \"vantix.initDelaySecond\"; it is "
          "ignored"}},
        {R"({"vantix": 5})",
         {"The SDK script the SDK script: section \"vantix\" is not an object; it is ignored"}},
        {"{\"\\u001b[2Jx\": {}}",
         {"The SDK script the SDK script has an unknown section \"\\x1b[2Jx\"; it is ignored"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        tw.ClearLog();
        // Unknown names do not make a load fail, so every case here must succeed, including the
        // section that is the number 5.
        EXPECT_TRUE(SdkScript::LoadText(c.script));
        std::vector<std::string> warned;
        for (const auto& e : platform::Log::Captured())
            if (e.level == platform::LogLevel::Warning)
                warned.push_back(e.message);
        // Comparing the whole list also catches surplus warnings, and the first case expects none.
        EXPECT_EQ(warned, c.warned);
    }
}

TEST_F(SdkScriptTest, ADelayBeyondTheBoundIsCutToItWithAWarning) {
    // 1e300 is still a finite double, so it passes the number check and reaches the upper bound,
    // where it is cut to 3600.
    ASSERT_TRUE(SdkScript::LoadText(R"({"vantix": {"initDelaySeconds": 1e300}})"));
    EXPECT_DOUBLE_EQ(SdkScript::Seconds("vantix", "initDelaySeconds"), SdkScript::kMaxSeconds);
    EXPECT_TRUE(
        tw.LogContains("is longer than 3600 s; 3600 s is used", platform::LogLevel::Warning));
}

TEST_F(SdkScriptTest, AFolderGivenAsTheScriptIsRefusedWithItsOwnMessage) {
    ASSERT_TRUE(SdkScript::LoadText(R"({"vantix": {"initDelaySeconds": 2}})"));
    platform::testing::TempDir dir;
    EXPECT_FALSE(SdkScript::LoadFile(dir.path()));
    EXPECT_TRUE(tw.LogContains("is a folder, not a file", platform::LogLevel::Error));
    EXPECT_DOUBLE_EQ(SdkScript::Seconds("vantix", "initDelaySeconds"), 2);
}

TEST(SdkScriptWorldTest, EveryNewWorldStartsWithoutAScript) {
    platform::testing::TestWorld tw;
    // Asserting the load makes sure there was a script to lose, so the 0 after the restart comes
    // from the new world.
    ASSERT_TRUE(SdkScript::LoadText(R"({"vantix": {"initDelaySeconds": 2}})"));
    tw.Restart();
    EXPECT_DOUBLE_EQ(SdkScript::Seconds("vantix", "initDelaySeconds"), 0);
}

}  // namespace
}  // namespace sdk
