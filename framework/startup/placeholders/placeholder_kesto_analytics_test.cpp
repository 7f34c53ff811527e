/*
 * Tests PlaceholderKestoAnalytics through the events file it appends to, one JSON object a line.
 * The first test writes leftovers of an earlier run, tracks one event and reads the file back
 * through Lines(); the second points the path at a device that refuses writes. Both set up the
 * path before the first TrackEvent and check warnings in the log of the fixture's tw.
 */
#include "framework/startup/placeholders/placeholder_kesto_analytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/test_world.h"

namespace framework {
namespace {

namespace fs = std::filesystem;

class PlaceholderAnalyticsTest : public platform::testing::WorldTest {
  protected:
    std::vector<std::string> Lines() const {
        std::ifstream in(PlaceholderKestoAnalytics::EventsPath());
        std::vector<std::string> lines;
        // getline also returns a last line without a newline, so a torn tail still in the file
        // would reach the JSON check.
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(PlaceholderAnalyticsTest, ALineLeftTornByAnEarlierRunIsCutBeforeTheFirstEvent) {
    struct {
        const char* name;
        std::string before;
        std::vector<std::string> kept;
        const char* warned;  // or empty
    } cases[] = {
        {"whole lines", "{\"event\":\"a\"}\n", {"a"}, ""},
        {"torn last line", "{\"event\":\"a\"}\n{\"eve", {"a"}, "Cut a torn last line of 5 bytes"},
        {"one torn line only", "{\"ev", {}, "Cut a torn last line of 4 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one log; an earlier "torn" warning would fail a later case that expects
        // none.
        tw.ClearLog();
        fs::create_directories(fs::path(PlaceholderKestoAnalytics::EventsPath()).parent_path());
        // Opening without append truncates what the previous case wrote, and the temporary stream
        // closes at the semicolon, so the bytes are in the file before analytics is made.
        std::ofstream(PlaceholderKestoAnalytics::EventsPath(), std::ios::binary) << c.before;
        PlaceholderKestoAnalytics analytics;
        analytics.TrackEvent("b", {});
        std::vector<std::string> events;
        for (const std::string& line : Lines()) {
            // With exceptions off, a bad line comes back as a discarded value, which the next
            // check reports with its text.
            nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
            ASSERT_FALSE(parsed.is_discarded()) << line;
            events.push_back(parsed.value("event", ""));
        }
        // For the torn case {"a"} becomes {"a", "b"}: the 5 bytes of {"eve are gone, and "b" is
        // not glued to them.
        std::vector<std::string> expected = c.kept;
        expected.push_back("b");
        EXPECT_EQ(events, expected);
        if (*c.warned)
            EXPECT_TRUE(tw.LogContains(c.warned, platform::LogLevel::Warning));
        else
            EXPECT_FALSE(tw.LogContains("torn", platform::LogLevel::Warning));
    }
}

TEST_F(PlaceholderAnalyticsTest, AnAppendThatDoesNotFitIsWarnedOnce) {
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full to stand for a full disk";
    fs::create_directories(fs::path(PlaceholderKestoAnalytics::EventsPath()).parent_path());
    // Writes to /dev/full fail with "No space left on device", so the link makes appends fail
    // without filling a disk.
    fs::create_symlink("/dev/full", PlaceholderKestoAnalytics::EventsPath());
    PlaceholderKestoAnalytics analytics;
    analytics.TrackEvent("a", {});
    analytics.TrackEvent("b", {});
    // Two events fail but one warning is expected, so a full disk does not flood the log.
    EXPECT_EQ(tw.LogCount("Cannot append to " + PlaceholderKestoAnalytics::EventsPath()), 1);
    EXPECT_TRUE(tw.LogContains("No space left on device", platform::LogLevel::Warning));
}

}  // namespace
}  // namespace framework
