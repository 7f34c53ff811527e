/*
 * Checks how named assets are found, read and refused. The fixture points Resources at a scratch
 * folder, tests write files there, load them by name and look for refusals in the log captured by
 * the test world. The last test runs without the fixture, because it needs the folder choice that
 * applies when no override is set.
 */
#include "platform/storage/resources.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/testing/test_world.h"

namespace platform {
namespace {

class ResourcesTest : public platform::testing::WorldTest {
  protected:
    platform::testing::TempDir assets;
    void SetUp() override { Resources::SetDirectoryOverride(assets.path()); }
    // The override is static state shared by the whole process. It is dropped here, before the
    // assets member deletes its folder, so later tests don't see a path that is gone.
    void TearDown() override { Resources::SetDirectoryOverride({}); }
    void Put(const std::string& file, std::string_view text) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before a load follows. Binary mode keeps them unchanged.
        std::ofstream(assets.File(file), std::ios::binary) << text;
    }
};

TEST_F(ResourcesTest, LoadsSettingsAndTextAssetsByName) {
    Put("KestoFrameworkSettings.json", R"({"appKey":"k","retries":3})");
    Put("credits.txt", "made by us\n");
    Put("notes.md", "# notes");

    std::optional<nlohmann::json> settings = Resources::LoadJson("KestoFrameworkSettings");
    // Must be an ASSERT: the lines below dereference the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(settings);
    EXPECT_EQ((*settings)["retries"], 3);
    (*settings)["retries"] = 9;  // a run-time copy: the next load is fresh
    EXPECT_EQ((*Resources::LoadJson("KestoFrameworkSettings"))["retries"], 3);

    // A bare name finds the .txt file, while a name that has its extension, .txt or .md, is used
    // as it stands.
    EXPECT_EQ(Resources::LoadText("credits"), "made by us\n");
    EXPECT_EQ(Resources::LoadText("credits.txt"), "made by us\n");
    EXPECT_EQ(Resources::LoadText("notes.md"), "# notes");
    EXPECT_FALSE(tw.LogContains("asset", LogLevel::Error));
}

// One row of the table below. The label becomes part of the test's name, so it must be unique and
// hold just letters, digits or underscores.
struct BadAsset {
    const char* label;
    const char* name;      // what is asked for
    const char* contents;  // written to assets/<file> when file is set
    const char* file;
    // Text that must occur in an error-level log entry.
    const char* logged;
};

class ResourcesBadAssetTest : public ResourcesTest,
                              public ::testing::WithParamInterface<BadAsset> {};

TEST_P(ResourcesBadAssetTest, MissingOrBadAssetLogsAnErrorAndGivesNothing) {
    const BadAsset& c = GetParam();
    // Rows without a file leave contents null too, and a string_view must not be built from a null
    // pointer.
    if (c.file)
        Put(c.file, c.contents);
    // A decoy in the root of the asset folder: a loader that cut "../secret" or "sub/secret" down
    // to "secret" would find it and fail the next check.
    Put("secret.json", "{}");
    EXPECT_FALSE(Resources::LoadJson(c.name));
    EXPECT_TRUE(tw.LogContains(c.logged, LogLevel::Error));
}

// The arrays of the TooDeep row are never closed, yet the expected message is about depth: the
// limit has to report before the end of the text does.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResourcesBadAssetTest,
    ::testing::Values(BadAsset{"Missing", "Missing", nullptr, nullptr, "No such file"},
                      BadAsset{"Malformed", "Broken", "{\"a\":", "Broken.json", "is invalid"},
                      BadAsset{"TooDeep", "Deep",
                               "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                               "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
                               "Deep.json", "nested deeper"},
                      BadAsset{"EmptyName", "", nullptr, nullptr, "refused"},
                      BadAsset{"ParentFolder", "../secret", nullptr, nullptr, "refused"},
                      BadAsset{"Slash", "sub/secret", nullptr, nullptr, "refused"},
                      BadAsset{"Backslash", "sub\\secret", nullptr, nullptr, "refused"},
                      BadAsset{"DotDot", "..", nullptr, nullptr, "refused"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ResourcesTest, TextAssetNamesAreCheckedToo) {
    EXPECT_FALSE(Resources::LoadText("../etc/passwd"));
    EXPECT_TRUE(tw.LogContains("refused", LogLevel::Error));
    EXPECT_FALSE(Resources::LoadText("absent"));
    // The log still holds the first refusal, so this looks for a text of its own.
    EXPECT_TRUE(tw.LogContains("text asset \"absent\" could not be read", LogLevel::Error));
}

TEST(ResourcesDirectoryTest, EnvironmentVariableChoosesTheFolder) {
    const char* before = std::getenv("KESTO_ASSETS_DIR");
    // Copied, since setenv and unsetenv may invalidate the pointer getenv returned.
    std::string saved = before ? before : "";
    ::setenv("KESTO_ASSETS_DIR", "/opt/kesto/assets", 1);
    EXPECT_EQ(Resources::Directory(), "/opt/kesto/assets");
    ::unsetenv("KESTO_ASSETS_DIR");
    EXPECT_EQ(Resources::Directory(), KESTO_ASSETS_DIR);
    // If the variable was not set before, the unsetenv above has already put things back.
    if (before)
        ::setenv("KESTO_ASSETS_DIR", saved.c_str(), 1);
}

}  // namespace
}  // namespace platform
