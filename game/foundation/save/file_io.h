// Plain text files inside one folder. Every name is taken relative to the folder the
// caller gives and may not leave it: absolute names, ".." steps and links that lead out
// throw std::invalid_argument. Missing files read softly (absent, no lines); every other
// input or output failure throws std::system_error naming the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class FileIO {
  public:
    FileIO() = delete;

    // Every "/" as the platform's directory separator.
    static std::string SlashesToPlatformSeparator(std::string_view path);

    static bool FolderExists(const std::string& folder, std::string_view path);
    static bool FileExists(const std::string& folder, std::string_view path);
    // The folder and any missing parents.
    static void CreateFolder(const std::string& folder, std::string_view path);
    static void EnsureFolderExists(const std::string& folder, std::string_view path);

    // Replaces the file with body, UTF-8 without a byte-order mark. The new content
    // appears whole or not at all.
    static void WriteFile(const std::string& folder, std::string_view path, std::string_view body);
    // Each line followed by a line feed.
    static void WriteAllLines(const std::string& folder, std::string_view path,
                              const std::vector<std::string>& lines);
    // The whole text as UTF-8 (a UTF-16 or UTF-32 byte-order mark converts, a UTF-8 one
    // is dropped); absent when the file does not exist.
    static std::optional<std::string> ReadFile(const std::string& folder, std::string_view path);
    // The lines without their breaks ("\n", "\r\n" or "\r"); empty when there is no file.
    static std::vector<std::string> ReadAllLines(const std::string& folder, std::string_view path);
    // Deletes the file when it exists.
    static void Deletefile(const std::string& folder, std::string_view path);

    // The full path of a name inside the folder; throws std::invalid_argument when the
    // name would lead outside it.
    static std::string Resolve(const std::string& folder, std::string_view path);
};

}  // namespace game
