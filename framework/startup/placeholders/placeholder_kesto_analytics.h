// PLACEHOLDER for the analytics facade until the analytics layer provides it: starts at
// once and appends every event, as one JSON line, to analytics/events.jsonl in the data
// folder, so a person can see what would have been sent. Every line of the file parses:
// a failed append is warned about once, and a line it left torn is cut before the next.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/contracts/i_kesto_analytics_initializer.h"
#include "framework/contracts/i_kesto_analytics_provider.h"
#include "platform/async/task.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderKestoAnalytics final : public IKestoAnalyticsProvider,
                                        public IKestoAnalyticsInitializer {
  public:
    static constexpr std::string_view TAG = "KestoAnalytics";
    // Under the data folder.
    static constexpr std::string_view kEventsFile = "analytics/events.jsonl";

    using Interfaces = platform::TypeList<IKestoAnalyticsProvider, IKestoAnalyticsInitializer>;

    bool IsReady() const override { return isReady_; }
    platform::Task<void> InitAsync() override;

    void TrackLogProgress(std::string_view progress, int status) override;
    void TrackEvent(std::string_view name, const EventParameters& parameters) override;
    void OnApplicationPaused(bool /*paused*/) override {}
    void OnGameStarted(const std::shared_ptr<GameEvent>& gameEvent) override;
    void OnGamePlayed(const std::shared_ptr<GameEvent>& gameEvent) override;

    // The events file of the current world's data folder.
    static std::string EventsPath();

  private:
    void Append(const nlohmann::json& line);
    void TrackLevel(std::string_view name, const std::shared_ptr<GameEvent>& gameEvent);

    bool isReady_ = false;
    bool writeFailed_ = false;
    bool checkTail_ = true;  // before the next append, cut a torn last line
};

}  // namespace framework
