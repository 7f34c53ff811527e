/*
 * Checks ParseCommandLine directly, without starting the program. Two tests walk tables of
 * argument lists with the expected outcome, and a third passes several paths in one call and looks
 * for each in its own field. Refused input must give no value, and the option table also demands a
 * message.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// For a refused list the two numbers are placeholders, as the loop moves on before comparing them.
struct Case {
    std::vector<std::string> args;
    bool ok;
    int frames;
    int fixedFps;
};

TEST(CommandLineTest, ParsesOptionsAndRejectsBadOnes) {
    // The first row pins the defaults, -1 and 0. The rows for 0 show the differing minimums:
    // --frames accepts it, --fixed-fps does not.
    const Case cases[] = {
        {{}, true, -1, 0},
        {{"--headless"}, true, -1, 60},
        {{"--headless", "--fixed-fps", "30", "--frames", "120"}, true, 120, 30},
        {{"--frames", "0"}, true, 0, 0},
        {{"--frames"}, false, 0, 0},
        {{"--frames", "-3"}, false, 0, 0},
        {{"--frames", "12x"}, false, 0, 0},
        {{"--fixed-fps", "0"}, false, 0, 0},
        {{"--bogus"}, false, 0, 0},
        {{"--data-dir", ""}, false, 0, 0},
    };
    for (const auto& c : cases) {
        std::string error;
        auto cl = ParseCommandLine(c.args, error);
        // ASSERT rather than EXPECT: a wrong outcome must end the test before cl is dereferenced
        // without a value.
        ASSERT_EQ(cl.has_value(), c.ok) << (c.args.empty() ? "" : c.args[0]) << " " << error;
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(cl->frames, c.frames);
        EXPECT_EQ(cl->fixedFps, c.fixedFps);
    }
}

TEST(CommandLineTest, KeepsPaths) {
    std::string error;
    auto cl = ParseCommandLine({"--data-dir", "/tmp/d", "--log-file", "l.txt", "--screenshot",
                                "s.png", "--taps", "t.txt", "--sdk-script", "s.json"},
                               error);
    ASSERT_TRUE(cl);
    EXPECT_EQ(cl->dataDir, "/tmp/d");
    EXPECT_EQ(cl->logFile, "l.txt");
    EXPECT_EQ(cl->screenshot, "s.png");
    EXPECT_EQ(cl->tapsFile, "t.txt");
    EXPECT_EQ(cl->sdkScript, "s.json");
}

TEST(CommandLineTest, TakesASeedOfAnySign) {
    struct SeedCase {
        std::vector<std::string> args;
        bool ok;
        // Optional, so that no seed given and a seed of 0 stay different results.
        std::optional<int> seed;
    };
    const SeedCase cases[] = {
        {{}, true, std::nullopt},          {{"--seed", "42"}, true, 42},
        {{"--seed", "-7"}, true, -7},      {{"--seed", "0"}, true, 0},
        {{"--seed"}, false, std::nullopt}, {{"--seed", "seven"}, false, std::nullopt},
    };
    for (const SeedCase& c : cases) {
        std::string error;
        auto cl = ParseCommandLine(c.args, error);
        ASSERT_EQ(cl.has_value(), c.ok) << error;
        if (cl) {
            EXPECT_EQ(cl->seed, c.seed);
        }
    }
}

}  // namespace
}  // namespace app
