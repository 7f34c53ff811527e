/*
 * Loads JSON and text assets by name from one folder. A load checks the name, works out the
 * folder, and reads the file with a size limit through the shared file layer; JSON is then parsed
 * under the caller's limits. A failure at any of these steps is logged with its reason and gives
 * an empty optional. The only state is the folder override.
 */
#include "platform/storage/resources.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/storage/posix_file_system.h"

namespace platform {
namespace {

// Made on first use, so it can be set or read even while other static objects are being built.
std::string& DirectoryOverride() {
    static std::string folder;
    return folder;
}

std::string ExecutableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without a readable /proc link the current folder stands in, giving "./assets".
    if (ec)
        return ".";
    return exe.parent_path().string();
}

// The file, or nullopt with the reason in error.
std::optional<std::string> ReadAsset(const std::string& path, std::size_t maxBytes,
                                     std::string& error) {
    std::string bytes;
    FileStatus st = PosixFileSystem::Shared().ReadAll(path, bytes, maxBytes);
    if (st)
        return bytes;
    error = st.error == EFBIG ? fmt::format("larger than {} bytes", maxBytes) : st.Message();
    return std::nullopt;
}

}  // namespace

bool Resources::IsValidName(std::string_view name) {
    if (name.empty())
        return false;
    // The length 3 is given because the set holds a zero character, where a plain literal would
    // end.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
        return false;
    // Two dots are refused anywhere, so "a..b" fails as well as "..".
    return name.find("..") == std::string_view::npos;
}

std::string Resources::Directory() {
    if (!DirectoryOverride().empty())
        return DirectoryOverride();
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("KESTO_ASSETS_DIR"); env && *env)
        return env;
#ifdef KESTO_ASSETS_DIR
    std::error_code ec;
    // The compiled-in path may not exist on the machine that runs the program, so it is used only
    // if it is a folder there.
    if (std::filesystem::is_directory(KESTO_ASSETS_DIR, ec))
        return KESTO_ASSETS_DIR;
#endif
    return ExecutableFolder() + "/assets";
}

void Resources::SetDirectoryOverride(std::string folder) {
    DirectoryOverride() = std::move(folder);
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view name, const JsonLimits& limits) {
    if (!IsValidName(name)) {
        Log::Errorf("settings asset \"{}\" refused: an asset name is a plain file name", name);
        return std::nullopt;
    }
    const std::string path = fmt::format("{}/{}.json", Directory(), name);
    std::string error;
    std::optional<std::string> bytes = ReadAsset(path, limits.maxBytes, error);
    if (!bytes) {
        Log::Errorf("settings asset \"{}\" could not be read from {}: {}", name, path, error);
        return std::nullopt;
    }
    JsonParseResult parsed = Json::Parse(*bytes, limits);
    if (!parsed) {
        Log::Errorf("settings asset \"{}\" ({}) is invalid: {}", name, path, parsed.error);
        return std::nullopt;
    }
    return std::move(parsed.value);
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    if (!IsValidName(name)) {
        Log::Errorf("text asset \"{}\" refused: an asset name is a plain file name", name);
        return std::nullopt;
    }
    const std::string folder = Directory();
    const std::string exact = fmt::format("{}/{}", folder, name);
    std::string error;
    std::optional<std::string> text = ReadAsset(exact, kMaxTextBytes, error);
    // Only a missing file leads to the .txt name. Another error, such as denied permission, is
    // reported as it is and not hidden by a second attempt.
    if (!text && error == FileStatus{ENOENT}.Message())
        text = ReadAsset(exact + ".txt", kMaxTextBytes, error);
    if (!text)
        Log::Errorf("text asset \"{}\" could not be read from {}: {}", name, folder, error);
    return text;
}

void Resources::UnloadUnusedAssets() {}

}  // namespace platform
