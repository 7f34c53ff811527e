#include "framework/startup/placeholders/placeholder_kesto_analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "framework/logging/kesto_log.h"
#include "platform/async/tasks.h"
#include "platform/core/application.h"

namespace framework {
namespace {

// The whole text at the end of the file, or why not. A short write, a failed write and a
// failed close all count: on a full disk the kernel may take part of a line.
std::string AppendAll(const std::string& path, std::string_view text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return std::strerror(errno);
    std::string error;
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? std::strerror(errno) : "nothing written";
            break;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::close(fd) != 0 && error.empty())
        error = std::strerror(errno);
    return error;
}

// Cuts what follows the file's last line break: a line that an earlier append could
// only write in part (a full disk, a kill). Returns how many bytes went.
std::size_t CutTornLastLine(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return 0;
    struct stat st {};
    std::size_t cut = 0;
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        // Back from the end, a piece at a time, to the last line break.
        off_t end = st.st_size;
        off_t keep = 0;
        char piece[4096];
        bool found = false;
        while (end > 0 && !found) {
            const off_t start = end > static_cast<off_t>(sizeof piece) ? end - sizeof piece : 0;
            const ssize_t n = ::pread(fd, piece, static_cast<std::size_t>(end - start), start);
            if (n <= 0)
                break;
            for (ssize_t i = n - 1; i >= 0; --i) {
                if (piece[i] == '\n') {
                    keep = start + i + 1;
                    found = true;
                    break;
                }
            }
            end = start;
        }
        if ((found || end == 0) && keep < st.st_size && ::ftruncate(fd, keep) == 0)
            cut = static_cast<std::size_t>(st.st_size - keep);
    }
    ::close(fd);
    return cut;
}

}  // namespace

platform::Task<void> PlaceholderKestoAnalytics::InitAsync() {
    isReady_ = true;
    return platform::Tasks::CompletedTask();
}

std::string PlaceholderKestoAnalytics::EventsPath() {
    return (std::filesystem::path(platform::Application::persistentDataPath()) / kEventsFile)
        .string();
}

void PlaceholderKestoAnalytics::TrackLogProgress(std::string_view progress, int status) {
    Append({{"event", "log_progress"}, {"progress", progress}, {"status", status}});
}

void PlaceholderKestoAnalytics::TrackEvent(std::string_view name,
                                           const EventParameters& parameters) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : parameters)
        params[key] = value;
    Append({{"event", name}, {"params", params}});
}

void PlaceholderKestoAnalytics::OnGameStarted(const std::shared_ptr<GameEvent>& gameEvent) {
    TrackLevel("custom_level_start", gameEvent);
}

void PlaceholderKestoAnalytics::OnGamePlayed(const std::shared_ptr<GameEvent>& gameEvent) {
    TrackLevel("custom_level_end", gameEvent);
}

void PlaceholderKestoAnalytics::TrackLevel(std::string_view name,
                                           const std::shared_ptr<GameEvent>& gameEvent) {
    if (!gameEvent) {
        KestoLog::LogE(TAG, "gameEvent can not be null!");
        return;
    }
    if (gameEvent->LevelId.empty()) {
        KestoLog::LogE(TAG, "gameEvent can not be null or empty!");
        return;
    }
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : gameEvent->Params())
        params[key] = value;
    Append({{"event", name},
            {"level_index", gameEvent->LevelIndex},
            {"level_id", gameEvent->LevelId},
            {"params", params}});
}

void PlaceholderKestoAnalytics::Append(const nlohmann::json& line) {
    std::string path = EventsPath();
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // Once a run, and after every failed append: every line of the file must parse, so
    // the next event never glues onto a line left torn.
    if (checkTail_) {
        checkTail_ = false;
        if (std::size_t cut = CutTornLastLine(path))
            KestoLog::LogW(
                TAG, "Cut a torn last line of " + std::to_string(cut) + " bytes from " + path);
    }
    // Invalid UTF-8 in a caller's text is replaced rather than failing the event.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    std::string error = AppendAll(path, text);
    if (error.empty())
        return;
    checkTail_ = true;
    if (!writeFailed_) {
        writeFailed_ = true;  // one warning, not one per event
        KestoLog::LogW(TAG, "Cannot append to " + path + " (" + error +
                                "); analytics events are not recorded");
    }
}

}  // namespace framework
