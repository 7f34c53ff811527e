#include "framework/startup/placeholders/placeholder_kesto_analytics.h"

#include <filesystem>
#include <fstream>

#include "framework/logging/kesto_log.h"
#include "platform/async/tasks.h"
#include "platform/core/application.h"

namespace framework {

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
    std::ofstream out(path, std::ios::app | std::ios::binary);
    // Invalid UTF-8 in a caller's text is replaced rather than failing the event.
    if (out)
        out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out && !writeFailed_) {
        writeFailed_ = true;  // one warning, not one per event
        KestoLog::LogW(TAG, "Cannot append to " + path + "; analytics events are not recorded");
    }
}

}  // namespace framework
