// Test support: an analytics facade that remembers the level-progression events it was
// given, in order.
#pragma once

#include <memory>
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

    void TrackLogProgress(std::string_view, int) override {}
    void TrackEvent(std::string_view, const framework::EventParameters&) override {}
    void OnApplicationPaused(bool) override {}
    void OnGameStarted(const std::shared_ptr<framework::GameEvent>& gameEvent) override {
        sent.push_back({"OnGameStarted", gameEvent});
    }
    void OnGamePlayed(const std::shared_ptr<framework::GameEvent>& gameEvent) override {
        sent.push_back({"OnGamePlayed", gameEvent});
    }
};

}  // namespace game::testing
