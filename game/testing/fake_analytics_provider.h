// Test support: an analytics facade that remembers the level-progression events it was
// given, in order.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/contracts/i_kesto_analytics_provider.h"

namespace game::testing {

class FakeAnalyticsProvider final : public framework::IKestoAnalyticsProvider {
  public:
    struct Sent {
        std::string call;  // "OnGameStarted" or "OnGamePlayed"
        std::shared_ptr<framework::GameEvent> event;
    };
    std::vector<Sent> sent;
    bool throws = false;  // every progression call fails after recording

    void TrackLogProgress(std::string_view, int) override {}
    void TrackEvent(std::string_view, const framework::EventParameters&) override {}
    void OnApplicationPaused(bool) override {}
    void OnGameStarted(const std::shared_ptr<framework::GameEvent>& gameEvent) override {
        sent.push_back({"OnGameStarted", gameEvent});
        if (throws)
            throw std::runtime_error("analytics channel closed");
    }
    void OnGamePlayed(const std::shared_ptr<framework::GameEvent>& gameEvent) override {
        sent.push_back({"OnGamePlayed", gameEvent});
        if (throws)
            throw std::runtime_error("analytics channel closed");
    }
};

}  // namespace game::testing
