/*
 * Runs the file helpers on real files in a temporary directory: round trips, decoding, and refusal
 * of names that lead out of the folder. Where exact bytes matter, they are written with
 * std::ofstream instead of FileIO, so the reading side is tested on its own.
 */
#include "game/foundation/save/file_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "platform/testing/test_world.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class FileIOTest : public ::testing::Test {
  protected:
    platform::testing::TempDir dir;
    const std::string& root() { return dir.path(); }
    // Binary mode leaves line breaks untouched, and the view carries its length, so zero bytes are
    // written too.
    void WriteBytes(const std::string& name, std::string_view bytes) {
        std::ofstream(dir.File(name), std::ios::binary) << bytes;
    }
};

TEST_F(FileIOTest, TextRoundTripsAndMissingFilesReadSoftly) {
    EXPECT_EQ(FileIO::ReadFile(root(), "missing.txt"), std::nullopt);
    EXPECT_TRUE(FileIO::ReadAllLines(root(), "missing.txt").empty());
    FileIO::Deletefile(root(), "missing.txt");  // nothing to do

    // Creates both levels at once. The writes below need "notes" to exist, because WriteFile
    // creates no folders.
    FileIO::EnsureFolderExists(root(), "notes/old");
    EXPECT_TRUE(FileIO::FolderExists(root(), "notes/old"));
    FileIO::WriteFile(root(), "notes/a.txt", "héllo\nwörld");
    EXPECT_TRUE(FileIO::FileExists(root(), "notes/a.txt"));
    EXPECT_FALSE(FileIO::FileExists(root(), "notes"));
    EXPECT_EQ(FileIO::ReadFile(root(), "notes/a.txt"), "héllo\nwörld");
    FileIO::WriteFile(root(), "notes/a.txt", "short");  // replaced, not appended
    EXPECT_EQ(FileIO::ReadFile(root(), "notes/a.txt"), "short");
    // After two writes, no name containing ".tmp" may remain beside the target.
    for (const auto& e : fs::directory_iterator(dir.File("notes")))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos)
            << e.path() << " left behind";

    // The empty middle line shows up as two line feeds in a row and must survive the read.
    FileIO::WriteAllLines(root(), "lines.txt", {"one", "", "three"});
    EXPECT_EQ(FileIO::ReadFile(root(), "lines.txt"), "one\n\nthree\n");
    EXPECT_EQ(FileIO::ReadAllLines(root(), "lines.txt"),
              (std::vector<std::string>{"one", "", "three"}));
    FileIO::Deletefile(root(), "lines.txt");
    EXPECT_FALSE(FileIO::FileExists(root(), "lines.txt"));

    // Writing into a folder that does not exist is a failure the caller sees.
    EXPECT_THROW(FileIO::WriteFile(root(), "nowhere/x.txt", "x"), std::system_error);
}

TEST_F(FileIOTest, LineBreaksAndByteOrderMarksAreRead) {
    // Each case is read both as one text and as lines; its name serves as file name and failure
    // label.
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
        std::vector<std::string> lines;
    };
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes inside the literals. ReadFile leaves line breaks as they
    // are, so only the lines column splits them. The utf16be row holds a surrogate pair, and the
    // utf32le row would decode wrongly if DecodeText tried the UTF-16 mark first.
    const Case cases[] = {
        {"crlf", "a\r\nb\rc\nd"s, "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"trailing", "a\n\n"s, "a\n\n", {"a", ""}},
        {"empty", ""s, "", {}},
        {"utf8 mark", "\xEF\xBB\xBFhi\n"s, "hi\n", {"hi"}},
        {"utf16le", "\xFF\xFEh\0\xE9\0\n\0"s, "h\u00E9\n", {"h\u00E9"}},
        {"utf16be", "\xFE\xFF\0h\xD8\x3D\xDE\x00"s, "h\U0001F600", {"h\U0001F600"}},
        {"utf32le", "\xFF\xFE\0\0h\0\0\0"s, "h", {"h"}},
    };
    for (const auto& c : cases) {
        WriteBytes(c.name, c.bytes);
        EXPECT_EQ(FileIO::ReadFile(root(), c.name), c.text) << c.name;
        EXPECT_EQ(FileIO::ReadAllLines(root(), c.name), c.lines) << c.name;
    }
}

TEST_F(FileIOTest, NamesCannotLeaveTheFolder) {
    fs::create_directories(dir.File("inside"));
    fs::create_directories(dir.File("outside"));
    std::ofstream(dir.File("outside/secret.txt")) << "secret";
    // The link's own name lies inside the folder and has no "..", so only the comparison of real
    // paths in Resolve can refuse "link/secret.txt".
    fs::create_directory_symlink(dir.File("outside"), dir.File("inside/link"));
    const std::string folder = dir.File("inside");
    const char* escapes[] = {"../outside/secret.txt", "a/../../outside/secret.txt", "/etc/passwd",
                             "link/secret.txt", ".."};
    // Reading, writing, deleting and creating must each refuse the name, so a method that stopped
    // calling Resolve would fail here.
    for (const char* name : escapes) {
        EXPECT_THROW(FileIO::ReadFile(folder, name), std::invalid_argument) << name;
        EXPECT_THROW(FileIO::WriteFile(folder, name, "x"), std::invalid_argument) << name;
        EXPECT_THROW(FileIO::Deletefile(folder, name), std::invalid_argument) << name;
        EXPECT_THROW(FileIO::CreateFolder(folder, name), std::invalid_argument) << name;
    }
    EXPECT_THROW(FileIO::ReadFile("", "a.txt"), std::invalid_argument);
    // The refused writes and deletes must have left the outside file as it was.
    std::ifstream secret(dir.File("outside/secret.txt"));
    std::string kept;
    secret >> kept;
    EXPECT_EQ(kept, "secret");
    // Dots inside names are fine.
    FileIO::WriteFile(folder, "./a..b.txt", "ok");
    // The leading "./" is normalised away, so the plain name finds the same file. Only a whole
    // component equal to ".." is refused.
    EXPECT_EQ(FileIO::ReadFile(folder, "a..b.txt"), "ok");
    // Holds where the preferred separator is "/", as on POSIX systems.
    EXPECT_EQ(FileIO::SlashesToPlatformSeparator("a/b/c"), "a/b/c");
}

}  // namespace
}  // namespace game
