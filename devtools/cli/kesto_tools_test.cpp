/*
 * Runs the kesto-tools commands in process through KestoTools::Run and checks exit codes, the text
 * sent to out and err, and the files left on disk. The fixture gives each test a temporary
 * directory with a secrets folder, which the settings and key tests pass as --secrets-dir. Its
 * helpers write inputs there and parse results back as JSON. Both streams are emptied before each
 * run, so a check on them speaks only for the latest command.
 */
#include "devtools/cli/kesto_tools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/json/json.h"

namespace devtools {
namespace {

namespace fs = std::filesystem;

class KestoToolsTest : public testing::Test {
  protected:
    void SetUp() override {
        // The test name is part of the path, so tests of this fixture that run at the same time in
        // separate processes do not touch each other's files.
        dir = fs::temp_directory_path() /
              ("kesto_tools_" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that died before TearDown may have left files here, and an old secrets.json would
        // change what the commands report.
        fs::remove_all(dir);
        fs::create_directories(dir / "secrets");
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Write(const std::string& name, const std::string& text) {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before a command opens it. Binary mode keeps the \r\n and \n of the sheets
        // exactly as written.
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }
    nlohmann::json ReadJson(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return platform::Json::Parse(text.str()).value;
    }
    int Run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return KestoTools::Run(args, out, err);
    }
    // Writes an asset whose clientSecret and SecretKey are blank, with the real values in
    // secrets.json. Passing false empties only mediationSdkKey, so that is the one difference
    // between the two variants. Each call rewrites both files, so a test that needs other secrets
    // must change them afterwards.
    std::string Settings(bool valid) {
        nlohmann::json pair = {{"iOS", "i"}, {"android", "a"}};
        nlohmann::json asset = {
            {"AppleStoreId", "123"},
            {"AdNetworkAppIdentifier", pair},
            {"environmentInfo", {{"environment", "dev"}, {"appId", "app"}, {"clientSecret", ""}}},
            {"ProductAnalyticsKeys",
             {{"GameKey", pair}, {"SecretKey", {{"iOS", ""}, {"android", ""}}}}},
            {"mediationSdkKey", valid ? "sdk" : ""},
            {"headerBiddingAppId", pair},
        };
        Write(
            "secrets/secrets.json",
            R"({"clientSecret": "c", "productAnalyticsSecretKey": {"iOS": "s", "android": "t"}})");
        return Write("settings.json", asset.dump());
    }
    std::string SecretsDir() const { return (dir / "secrets").string(); }

    fs::path dir;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(KestoToolsTest, ValidateSettingsExitCodes) {
    EXPECT_EQ(Run({"validate-settings", Settings(true), "--secrets-dir", SecretsDir()}), 0);
    EXPECT_EQ(out.str(), "KestoFrameworkSettings is valid for use.\n");

    EXPECT_EQ(Run({"validate-settings", Settings(false), "--secrets-dir", SecretsDir()}), 1);
    EXPECT_NE(out.str().find("----The mediationSdkKey is empty or null.\n"), std::string::npos)
        << out.str();
    // The report was found in out above; finding it in err as well would mean that it is printed
    // twice.
    EXPECT_EQ(err.str().find("is invalid!"), std::string::npos) << "the report is shown once";

    // Without the secrets file the environment and the analytics secret are missing.
    fs::remove(dir / "secrets/secrets.json");
    // This is still the asset from Settings(false), so exit code 1 alone would prove nothing new.
    // The environmentInfo message is what shows the effect of the missing secrets.
    std::string path = (dir / "settings.json").string();
    EXPECT_EQ(Run({"validate-settings", path, "--secrets-dir", SecretsDir()}), 1);
    EXPECT_NE(out.str().find("The environmentInfo is null."), std::string::npos) << out.str();
}

TEST_F(KestoToolsTest, UsageAndFileErrors) {
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string err;
    };
    std::string missing = (dir / "missing.json").string();
    std::string notJson = Write("bad.json", "{not json");
    // Each err entry is a fragment that must occur in the error stream. Unreadable input gives 2
    // here, while a readable file that fails its check gives 1 in the other tests.
    const Case cases[] = {
        {{}, 2, "Usage: kesto-tools COMMAND"},
        {{"frobnicate"}, 2, "unknown command frobnicate"},
        {{"validate-settings", missing}, 2, "cannot read " + missing + ": no such file"},
        {{"validate-settings", notJson}, 2, "is not a JSON object"},
        {{"validate-settings", "--colour"}, 2, "unknown option --colour"},
        {{"import-keys"}, 2, "Usage: kesto-tools import-keys"},
        {{"import-keys", missing}, 2, "no such file"},
        {{"import-keys", notJson, "--settings"}, 2, "missing value for --settings"},
        {{"levels", "shuffle", notJson}, 2, "Usage: kesto-tools levels"},
        {{"levels", "validate", missing}, 2, "no such file"},
        {{"level-set", "write"}, 2, "Usage: kesto-tools level-set"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.args), c.code) << c.err;
        EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
    }
    // Help that was asked for is a result: it goes to out with code 0, whereas the usage text
    // after a bad call goes to err with code 2.
    for (const char* command : {"validate-settings", "import-keys", "levels", "level-set"}) {
        EXPECT_EQ(Run({command, "--help"}), 0) << command;
        EXPECT_NE(out.str().find(std::string("Usage: kesto-tools ") + command), std::string::npos);
    }
}

TEST_F(KestoToolsTest, ImportKeysKeepsTheSecretOutOfTheAsset) {
    // Settings also writes a complete secrets.json. It is replaced by one holding only
    // clientSecret, so the analytics values checked below can come only from the sheet.
    std::string settings = Settings(true);
    fs::remove(dir / "secrets/secrets.json");
    Write("secrets/secrets.json", R"({"clientSecret": "c"})");
    std::string sheet = Write("keys.csv",
                              "Type,Data,Platform,Value\r\n"
                              "Mediation,SDK Key,iOS,newsdk\r\n"
                              "ProductAnalytics,Secret Key,iOS,sec-i\r\n"
                              "ProductAnalytics,Secret Key,Android,sec-a\r\n"
                              "short\r\n");
    EXPECT_EQ(Run({"import-keys", sheet, "--settings", settings, "--secrets-dir", SecretsDir()}), 0)
        << err.str();
    EXPECT_NE(err.str().find("CSV line 5"), std::string::npos) << err.str();
    nlohmann::json asset = ReadJson(settings);
    EXPECT_EQ(asset["mediationSdkKey"], "newsdk");
    // The plain key lands in the asset, but the secret one stays blank there and goes to
    // secrets.json, where the existing clientSecret must survive the merge.
    EXPECT_EQ(asset["ProductAnalyticsKeys"]["SecretKey"]["iOS"], "");
    nlohmann::json secrets = ReadJson((dir / "secrets/secrets.json").string());
    EXPECT_EQ(secrets["clientSecret"], "c");
    EXPECT_EQ(secrets["productAnalyticsSecretKey"]["iOS"], "sec-i");
    EXPECT_EQ(secrets["productAnalyticsSecretKey"]["android"], "sec-a");

    // A sheet with a header and no rows is readable, so it counts as a failed check (1) and not as
    // bad usage (2).
    std::string headerOnly = Write("empty.csv", "Type,Data,Platform,Value\n");
    EXPECT_EQ(
        Run({"import-keys", headerOnly, "--settings", settings, "--secrets-dir", SecretsDir()}), 1);
    EXPECT_NE(err.str().find("Csv parse result is empty!"), std::string::npos);
}

TEST_F(KestoToolsTest, LevelsGenerateAndValidate) {
    std::string good = Write("levels.json", R"({"levels": [
        {"name": "One", "levelSettings": {"levelTarget": 5, "batches": [{"targets": [{"length": 2}]}]}}]})");
    EXPECT_EQ(Run({"levels", "validate", good}), 0);
    EXPECT_NE(err.str().find("Level list is valid!"), std::string::npos);
    EXPECT_EQ(Run({"levels", "generate", good}), 0);
    // Generate writes back into its input file. The outputJson member is a string that itself
    // contains JSON, so it needs a second parse below, and out carries the same string plus a line
    // feed.
    nlohmann::json written = ReadJson(good);
    EXPECT_EQ(out.str(), written["outputJson"].get<std::string>() + "\n");
    EXPECT_EQ(
        platform::Json::Parse(written["outputJson"].get<std::string>()).value[0]["levelTarget"], 5);

    // A level without levelSettings is reported as having no batches.
    std::string bad = Write("bad_levels.json", R"({"levels": [{"name": "Two"}]})");
    EXPECT_EQ(Run({"levels", "validate", bad}), 1);
    EXPECT_NE(err.str().find("error: Level: Two has empty batch list!"), std::string::npos);
}

TEST_F(KestoToolsTest, LevelSetRoundTrip) {
    std::string path = Write("set.json", R"({"id": "main", "levels": [
        {"id": "a"}, {"id": "b", "canRepeat": true}, {"id": "a"}, {"id": "c"}]})");
    // The repeated "a" only causes a message: the first one is kept, the run succeeds, and a, b,
    // a, c becomes a, b, c. The canRepeat flag is not part of the written string.
    EXPECT_EQ(Run({"level-set", "write", path}), 0) << err.str();
    EXPECT_NE(err.str().find("There are more than one level with id:a"), std::string::npos);
    nlohmann::json written = ReadJson(path);
    EXPECT_EQ(platform::Json::Parse(written["levelSetJson"].get<std::string>()).value,
              nlohmann::json::parse(R"([{"id":"a"},{"id":"b"},{"id":"c"}])"));

    // Reading goes the other way. Of c, x, b, c the unknown x and the second c are dropped,
    // leaving c, b in the order of the string. The flag on b is kept although the string lacks it.
    written["levelSetJson"] = R"([{"id":"c"},{"id":"x"},{"id":"b"},{"id":"c"}])";
    Write("set.json", written.dump());
    EXPECT_EQ(Run({"level-set", "read", path}), 0) << err.str();
    nlohmann::json read = ReadJson(path);
    ASSERT_EQ(read["levels"].size(), 2u);
    EXPECT_EQ(read["levels"][0]["id"], "c");
    EXPECT_EQ(read["levels"][1]["id"], "b");
    EXPECT_EQ(read["levels"][1]["canRepeat"], true);

    // With no known id left, the command fails and must leave the two levels in the file as they
    // were.
    read["levelSetJson"] = R"([{"id":"nope"}])";
    Write("set.json", read.dump());
    EXPECT_EQ(Run({"level-set", "read", path}), 1);
    EXPECT_EQ(ReadJson(path)["levels"].size(), 2u);

    std::string empty = Write("empty_set.json", R"({"id": "none", "levels": []})");
    EXPECT_EQ(Run({"level-set", "write", empty}), 1);
}

}  // namespace
}  // namespace devtools
