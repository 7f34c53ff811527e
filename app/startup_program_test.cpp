// Runs the kesto program through its framework start-up and reads what it left in its
// data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/program_testing.h"
#include "framework/startup/kesto_framework_data.h"
#include "framework/startup/loading_scene_view.h"
#include "platform/render/color32.h"
#include "platform/render/pixel_image.h"
#include "platform/testing/test_world.h"

namespace app {
namespace {

using namespace app::run;

using Report = std::pair<std::string, int>;

// Takes the file as one JSON document a line, in the order written. A file that cannot be opened
// gives an empty list, because the first getline fails at once; a line that is not valid JSON
// throws from parse and fails the test.
std::vector<nlohmann::json> ReadEvents(const std::string& dataDir) {
    std::ifstream in(dataDir + "/analytics/events.jsonl");
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(in, line);)
        events.push_back(nlohmann::json::parse(line));
    return events;
}

// Other events are dropped and file order is kept. A report lacking its status comes out as -1,
// which is neither 0 nor 1, so it shows up as a mismatch instead of vanishing.
std::vector<Report> ProgressReports(const std::vector<nlohmann::json>& events) {
    std::vector<Report> out;
    for (auto& e : events)
        if (e.value("event", "") == "log_progress")
            out.emplace_back(e.value("progress", ""), e.value("status", -1));
    return out;
}

// The order matters as much as the names: both the expected log lines and the expected progress
// reports are built from this list, so a step added, removed or moved in the start-up has to be
// changed here too.
const std::vector<std::string>& StepIds() {
    static const std::vector<std::string> ids = {
        "deeplink_init",   "vantix_init",      "vantix_session",
        "kesto_analytics", "vantix_analytics", "vantix_appconfiguration",
        "force_update",    "vantix_privacy",   "vantix_storage",
        "vantix_assets",   "appcore_app_init", "vantix_common_await",
        "custom_game_init"};
    return ids;
}

// Status 0 is the start of a step and 1 its end. Each pair is adjacent, so a step that began
// before the previous one ended would not match. Thirteen ids give 26 reports.
std::vector<Report> EveryStepStartedThenDone() {
    std::vector<Report> out;
    for (const std::string& s : StepIds()) {
        out.emplace_back(s, 0);
        out.emplace_back(s, 1);
    }
    return out;
}

// The first of `texts` that is missing from `log` or out of order, or empty.
std::string FirstMissingInOrder(const std::string& log, const std::vector<std::string>& texts) {
    std::size_t at = 0;
    for (const std::string& t : texts) {
        std::size_t found = log.find(t, at);
        if (found == std::string::npos)
            return t;
        // The next search begins past this match, so a text that occurs only earlier in the log
        // counts as missing, and a text listed twice has to occur twice.
        at = found + t.size();
    }
    return {};
}

struct StartupFacts {
    int sessionCount;
    bool isNewUser;
};

// The framework's preferences as the next run of the program will read them.
StartupFacts ReadStartupFacts(const std::string& dataDir) {
    platform::testing::TestWorld::Options options;
    options.dataPath = dataDir;
    // Not named again, but it has to be alive for the static calls below, which take no folder
    // themselves. The result is built before it is destroyed.
    platform::testing::TestWorld reader(options);
    return {framework::KestoFrameworkData::SessionCount(),
            framework::KestoFrameworkData::IsNewUser()};
}

TEST(StartupProgramTest, EveryRunStartsEveryStepInOrderReachesTheMainSceneAndCountsOneSessionMore) {
    platform::testing::TempDir dir;
    EXPECT_TRUE(ReadStartupFacts(dir.path()).isNewUser);
    const std::vector<Report> oneRun = EveryStepStartedThenDone();
    std::vector<std::string> order;
    // The newline closes the id, so a longer id that merely begins the same cannot match.
    for (const std::string& s : StepIds())
        order.push_back("[Kesto/KestoFrameworkInitializer]: Loading Step: " + s + "\n");
    for (const char* line :
         {"[Kesto/KestoFrameworkInitializer]: KestoFrameworkInitializer is initialized",
          "[Kesto/LoadingSceneHandler]: Loading scene", "[Kesto/LoadingSceneHandler]: Done",
          "[Kesto/LoadingSceneHandler]: Unloading the loading scene"})
        order.push_back(line);

    // Both runs share the data folder, so the second starts from what the first saved; the log and
    // screenshot are separate for each run.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        std::string log = dir.File("run" + std::to_string(run) + ".log");
        std::string shot = dir.File("run" + std::to_string(run) + ".png");
        ASSERT_EQ(RunProgram({"--headless", "--frames", "600", "--data-dir", dir.path(),
                              "--log-file", log, "--screenshot", shot}),
                  0);

        // All thirteen steps in order, ready, the main scene loaded ("Done" follows the
        // load), the faded loading scene unloaded.
        std::string text = ReadFile(log);
        EXPECT_EQ(FirstMissingInOrder(text, order), "");
        EXPECT_EQ(text.find("Error in loading step"), std::string::npos);

        std::vector<Report> all = ProgressReports(ReadEvents(dir.path()));
        // The event file grows from run to run: 26 reports after the first, 52 after the second.
        // This has to be an ASSERT, since with fewer than 26 the iterator arithmetic below would
        // start before the beginning of the list.
        ASSERT_EQ(all.size(), oneRun.size() * run);
        EXPECT_EQ(std::vector<Report>(all.end() - oneRun.size(), all.end()), oneRun);

        // The first run already ends the new-user state, so the flag is false after both runs
        // while the count goes 1, 2.
        StartupFacts facts = ReadStartupFacts(dir.path());
        EXPECT_EQ(facts.sessionCount, run);
        EXPECT_FALSE(facts.isNewUser);

        // The last frame shows the (still empty) main scene: nothing of the loading screen.
        std::string error;
        auto image = platform::PixelImage::LoadPng(shot, &error);
        ASSERT_TRUE(image) << error;
        using framework::LoadingSceneView;
        for (auto [x, y] : {std::pair{540, 960 + static_cast<int>(LoadingSceneView::kBarY)},
                            std::pair{540, 960 + 120}, std::pair{40, 40}}) {
            platform::Color32 got = image->PixelAtScreen(x, y);
            // Both colours are rebuilt from red, green and blue alone, so a difference in alpha
            // cannot make a leftover loading colour pass as another one.
            for (platform::Color32 c : {LoadingSceneView::kBackground, LoadingSceneView::kBarBack,
                                        LoadingSceneView::kBarFill})
                EXPECT_GT(platform::Color32::Distance(platform::Color32(got.r, got.g, got.b),
                                                      platform::Color32(c.r, c.g, c.b)),
                          12)
                    << x << "," << y;
        }
    }
}

TEST(StartupProgramTest, TheLaunchDeepLinkIsReportedAsItCame) {
    platform::testing::TempDir dir;
    // The query, the ampersand and the %20 would show any cutting, decoding or re-encoding on the
    // way to the event.
    const std::string link = "kesto://open/shop?item=gems&note=a%20b";
    ASSERT_EQ(
        RunProgram({"--headless", "--frames", "30", "--data-dir", dir.path(), "--deep-link", link}),
        0);
    // Counted, not just looked for, so a link reported twice fails as well as one never reported.
    int reported = 0;
    for (auto& e : ReadEvents(dir.path()))
        if (e.value("event", "") == "deep_link_activate") {
            ++reported;
            EXPECT_EQ(e["params"]["dl_url"], link);
        }
    EXPECT_EQ(reported, 1);
}

}  // namespace
}  // namespace app
