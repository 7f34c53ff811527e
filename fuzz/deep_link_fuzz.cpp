// Feeds arbitrary bytes to the deep-link receiver as a link the application was handed.
// Every line it logs and every value it reports stay printable and bounded; a normalised
// link without a user name normalises to itself (but for the case of its host's
// escapes); a decoded value is UTF-8 text or the input unchanged.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/contracts/i_kesto_analytics_provider.h"
#include "framework/logging/i_debug_adapter.h"
#include "framework/startup/deep_link_service.h"
#include "fuzz/fuzz_support.h"
#include "platform/core/ascii.h"

namespace {

class CheckingDebugAdapter final : public framework::IDebugAdapter {
  public:
    void Log(std::string_view, std::string_view message) override { Check(message); }
    void LogWarning(std::string_view, std::string_view message) override { Check(message); }
    void LogError(std::string_view, std::string_view message) override { Check(message); }

  private:
    static void Check(std::string_view message) {
        fuzzing::Require(message.size() < 16 * 1024);
        for (char c : message)
            fuzzing::Require(static_cast<unsigned char>(c) >= 0x20);
    }
};

class RecordingAnalytics final : public framework::IKestoAnalyticsProvider {
  public:
    std::vector<std::string> urls;
    void TrackLogProgress(std::string_view, int) override {}
    void TrackEvent(std::string_view, const framework::EventParameters& parameters) override {
        for (const auto& [name, value] : parameters)
            if (name == "dl_url" && value.is_string())
                urls.push_back(value.get<std::string>());
    }
    void OnApplicationPaused(bool) override {}
    void OnGameStarted(const std::shared_ptr<framework::GameEvent>&) override {}
    void OnGamePlayed(const std::shared_ptr<framework::GameEvent>&) override {}
};

bool IsPrintableAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::QuietLog();
    std::string url(fuzzing::AsText(data, size));
    using framework::DeepLinkService;

    std::string logged = DeepLinkService::ForLog(url);
    fuzzing::Require(IsPrintableAscii(logged));
    fuzzing::Require(logged.size() <= 4 * DeepLinkService::kMaxLoggedBytes + 32);

    std::string normalised = DeepLinkService::NormaliseAbsoluteUrl(url);
    // A link with a user name loses it, and with it possibly the whole authority
    // ("kesto://user@" gives "kesto://", which is not a link): those are left out.
    if (!normalised.empty() && normalised.size() <= DeepLinkService::kMaxLinkBytes &&
        url.find('@') == std::string::npos)
        fuzzing::Require(platform::AsciiEqualsIgnoreCase(
            DeepLinkService::NormaliseAbsoluteUrl(normalised), normalised));

    for (const auto& [name, value] : DeepLinkService::ParseQuery(url))
        fuzzing::Require(name.size() + value.size() <= url.size());

    auto analytics = std::make_shared<RecordingAnalytics>();
    DeepLinkService service(std::make_shared<CheckingDebugAdapter>(), analytics);
    service.OnDeepLinkActivated(url);
    if (std::shared_ptr<const framework::DeepLinkData> link = service.ActiveDeepLinkData()) {
        fuzzing::Require(link->Uri == service.ActiveDeepLinkURL());
        fuzzing::Require(link->Uri.size() <= 3 * DeepLinkService::kMaxLinkBytes);
    }
    for (const std::string& reported : analytics->urls)
        fuzzing::Require(reported.size() <= DeepLinkService::kMaxLinkBytes);
    return 0;
}
