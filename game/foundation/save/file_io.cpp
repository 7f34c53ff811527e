/*
 * Reads, writes and deletes files named relative to a folder. File and folder operations first
 * pass the name through Resolve, which checks its text and then the real location behind any
 * links, and work on the full path it returns. Writes go to a temporary file that is renamed over
 * the target. Reads take the whole file at once and turn it into UTF-8 according to its byte-order
 * mark. The line methods are built on ReadFile and WriteFile.
 */
#include "game/foundation/save/file_io.h"

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "platform/storage/durable_file.h"
#include "platform/storage/posix_file_system.h"

namespace game {
namespace fs = std::filesystem;

namespace {

// 64 MiB, handed to ReadAll as the limit on raw bytes; the decoded UTF-8 can be larger.
constexpr std::size_t kMaxReadBytes = 64u * 1024u * 1024u;

// The number is looked up as an errno value, and the message holds the operation and path, as in
// "FileIO.ReadFile: " plus the path.
[[noreturn]] void Fail(int error, std::string_view what, const std::string& path) {
    throw std::system_error(error, std::generic_category(),
                            std::string("FileIO.") + std::string(what) + ": " + path);
}

// Compares whole components, so "/data/ab" is not inside "/data/a", which a string prefix test
// would accept. A path counts as inside itself. Both paths must already have their links and dots
// resolved.
bool IsInside(const fs::path& base, const fs::path& candidate) {
    auto b = base.begin(), c = candidate.begin();
    for (; b != base.end(); ++b, ++c) {
        if (b->empty() && std::next(b) == base.end())
            break;  // a trailing separator
        if (c == candidate.end() || *b != *c)
            return false;
    }
    return true;
}

// Surrogates and values above 0x10FFFF become U+FFFD, so each call appends valid UTF-8. U+00E9,
// for example, takes two bytes: 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = 0xFFFD;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Expects the mark to be removed already. Damaged input does not fail: an unpaired surrogate or an
// odd last byte becomes U+FFFD.
std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    auto unit = [&](std::size_t i) {
        auto hi = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
        auto lo = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
        return static_cast<char32_t>((hi << 8) | lo);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t u = unit(i);
        // The size test makes sure the second unit is complete before it is read.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                // Skips one unit of the pair; the loop's own step skips the other.
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, u);
    }
    if (bytes.size() % 2 != 0)
        AppendUtf8(out, 0xFFFD);
    return out;
}

std::string FromUtf32(std::string_view bytes, bool bigEndian) {
    std::string out;
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
        char32_t cp = 0;
        for (int k = 0; k < 4; ++k) {
            // The most significant byte is taken first in both orders, so little-endian input is
            // read from i + 3 down to i.
            std::size_t at = bigEndian ? i + k : i + 3 - k;
            cp = (cp << 8) | static_cast<unsigned char>(bytes[at]);
        }
        AppendUtf8(out, cp);
    }
    // One to three leftover bytes give a single U+FFFD.
    if (bytes.size() % 4 != 0)
        AppendUtf8(out, 0xFFFD);
    return out;
}

// substr stops at the end of the text, so a text shorter than the prefix just compares unequal.
bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// Text without a known mark is returned byte for byte, with no check that it is UTF-8.
std::string DecodeText(std::string_view bytes) {
    using namespace std::string_view_literals;
    if (StartsWith(bytes, "\xEF\xBB\xBF"sv))
        return std::string(bytes.substr(3));
    // Must come before the UTF-16 test: this mark begins with FF FE too, and the file would
    // otherwise be decoded as UTF-16. The sv suffix keeps the zero bytes, where a plain literal
    // would end at the first one.
    if (StartsWith(bytes, "\xFF\xFE\x00\x00"sv))
        return FromUtf32(bytes.substr(4), false);
    if (StartsWith(bytes, "\x00\x00\xFE\xFF"sv))
        return FromUtf32(bytes.substr(4), true);
    if (StartsWith(bytes, "\xFF\xFE"sv))
        return FromUtf16(bytes.substr(2), false);
    if (StartsWith(bytes, "\xFE\xFF"sv))
        return FromUtf16(bytes.substr(2), true);
    return std::string(bytes);
}

}  // namespace

std::string FileIO::SlashesToPlatformSeparator(std::string_view path) {
    std::string out(path);
    for (char& c : out)
        if (c == '/')
            c = static_cast<char>(fs::path::preferred_separator);
    return out;
}

std::string FileIO::Resolve(const std::string& folder, std::string_view path) {
    if (folder.empty())
        throw std::invalid_argument("FileIO: no folder given");
    fs::path relative(SlashesToPlatformSeparator(path));
    // Joining an absolute path to the base would discard the base, so it is refused before the
    // join.
    if (relative.has_root_path())
        throw std::invalid_argument("FileIO: the name must be relative to the folder");
    // Refuses each ".." step, even one that would stay inside, such as "a/../b".
    for (const auto& part : relative)
        if (part == "..")
            throw std::invalid_argument("FileIO: the name may not leave the folder");
    fs::path base(SlashesToPlatformSeparator(folder));
    fs::path full = (base / relative).lexically_normal();
    // Links inside the folder may still point outside it.
    std::error_code ec;
    // weakly_canonical follows links in the part that exists and normalises the rest, so the name
    // of a file not yet created can be checked too.
    fs::path realBase = fs::weakly_canonical(base, ec);
    // Skipped when the base failed, because a second call would overwrite the first error.
    fs::path realFull = ec ? fs::path() : fs::weakly_canonical(full, ec);
    if (ec)
        Fail(ec.value(), "Resolve", full.string());
    if (!IsInside(realBase, realFull))
        throw std::invalid_argument("FileIO: the name leads outside the folder");
    return full.string();
}

bool FileIO::FolderExists(const std::string& folder, std::string_view path) {
    std::error_code ec;
    // A failed query reads as false, but a name that leaves the folder still throws from Resolve.
    return fs::is_directory(Resolve(folder, path), ec);
}

bool FileIO::FileExists(const std::string& folder, std::string_view path) {
    std::error_code ec;
    return fs::is_regular_file(Resolve(folder, path), ec);
}

void FileIO::CreateFolder(const std::string& folder, std::string_view path) {
    std::string full = Resolve(folder, path);
    if (auto status = platform::PosixFileSystem::Shared().MakeDirectories(full); !status)
        Fail(status.error, "CreateFolder", full);
}

void FileIO::EnsureFolderExists(const std::string& folder, std::string_view path) {
    if (!FolderExists(folder, path))
        CreateFolder(folder, path);
}

// The order gives the all-or-nothing result: write, sync, close, then rename. Renaming before the
// sync could, after a crash, leave the target's name on content that never reached the disk. A
// failure after the open removes the temporary file and throws, with the old target still in
// place.
void FileIO::WriteFile(const std::string& folder, std::string_view path, std::string_view body) {
    std::string full = Resolve(folder, path);
    auto& files = platform::PosixFileSystem::Shared();
    // A name of this write's own: two writers of one file never share a temporary file.
    std::string temp = platform::DurableFile::TempPath(full);
    platform::FileHandle handle = -1;
    if (auto s = files.OpenForWrite(temp, handle); !s)
        Fail(s.error, "WriteFile", full);
    platform::FileStatus status = files.Write(handle, body);
    if (status)
        status = files.Sync(handle);
    // Closes even after a failed write so the handle is not leaked. The close result counts only
    // when the earlier steps succeeded, so the first error is the one reported.
    platform::FileStatus closed = files.Close(handle);
    if (status)
        status = closed;
    if (status)
        status = files.Rename(temp, full);
    if (!status) {
        files.Remove(temp);
        Fail(status.error, "WriteFile", full);
    }
    // The rename changes an entry in the parent directory, which needs its own sync to survive a
    // power loss.
    files.SyncDirectory(fs::path(full).parent_path().string());
}

// ReadAllLines makes no extra line of the final line feed, so lines read back as given. A line
// that itself contains a break comes back as several.
void FileIO::WriteAllLines(const std::string& folder, std::string_view path,
                           const std::vector<std::string>& lines) {
    std::string body;
    for (const auto& line : lines) {
        body += line;
        body += '\n';
    }
    WriteFile(folder, path, body);
}

std::optional<std::string> FileIO::ReadFile(const std::string& folder, std::string_view path) {
    std::string full = Resolve(folder, path);
    std::error_code ec;
    if (!fs::exists(full, ec))
        return std::nullopt;
    std::string bytes;
    if (auto s = platform::PosixFileSystem::Shared().ReadAll(full, bytes, kMaxReadBytes); !s)
        Fail(s.error, "ReadFile", full);
    return DecodeText(bytes);
}

std::vector<std::string> FileIO::ReadAllLines(const std::string& folder, std::string_view path) {
    std::vector<std::string> lines;
    auto text = ReadFile(folder, path);
    if (!text)
        return lines;
    // A view into text, which must stay alive and unchanged during the loop.
    std::string_view rest(*text);
    while (!rest.empty()) {
        std::size_t end = rest.find_first_of("\r\n");
        // With no break left, end is npos and substr takes the whole remainder.
        lines.emplace_back(rest.substr(0, end));
        if (end == std::string_view::npos)
            break;
        std::size_t next = end + 1;
        // A carriage return directly before a line feed is one break; counting them apart would
        // add an empty line after each "\r\n".
        if (rest[end] == '\r' && next < rest.size() && rest[next] == '\n')
            ++next;
        rest.remove_prefix(next);
    }
    return lines;
}

void FileIO::Deletefile(const std::string& folder, std::string_view path) {
    std::string full = Resolve(folder, path);
    std::error_code ec;
    if (!fs::exists(full, ec))
        return;
    if (auto s = platform::PosixFileSystem::Shared().Remove(full); !s)
        Fail(s.error, "Deletefile", full);
}

}  // namespace game
