// The deep-link receiver: takes the link the application was opened with and every link
// handed to it later, parses the query, keeps the last good link, tells the listener and
// reports "deep_link_activate". Links come from outside: a link longer than
// kMaxLinkBytes, with control characters, or not an absolute URL is refused and changes
// nothing; log lines carry a shortened, escaped form of it, and nothing logged, reported
// or kept carries the user name and password a link may hold.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/contracts/i_deep_link_initializer.h"
#include "framework/contracts/i_deep_link_provider.h"
#include "framework/contracts/i_kesto_analytics_provider.h"
#include "framework/logging/i_debug_adapter.h"
#include "framework/startup/deep_link_data.h"
#include "platform/core/connection.h"
#include "platform/di/deps.h"

namespace platform {
class World;
}

namespace framework {

class DeepLinkService final : public IDeepLinkInitializer, public IDeepLinkProvider {
  public:
    static constexpr std::string_view TAG = "DeepLink";
    static constexpr std::size_t kMaxLinkBytes = 2048;
    // The longest piece of a link that goes into one log line.
    static constexpr std::size_t kMaxLoggedBytes = 256;

    using Dependencies = platform::Deps<IDebugAdapter, IKestoAnalyticsProvider>;
    using Interfaces = platform::TypeList<IDeepLinkProvider, IDeepLinkInitializer>;

    DeepLinkService(std::shared_ptr<IDebugAdapter> debugAdapter,
                    std::shared_ptr<IKestoAnalyticsProvider> kestoAnalyticsProvider);
    ~DeepLinkService() override;
    DeepLinkService(const DeepLinkService&) = delete;
    DeepLinkService& operator=(const DeepLinkService&) = delete;

    // Complete when it returns. Subscribes to the platform's later links once, however
    // often it runs (a framework restart runs it again).
    platform::Task<void> InitAsync() override;
    bool IsReady() const override { return isReady_; }
    const std::string& ActiveDeepLinkURL() const override { return activeDeepLinkURL_; }
    std::shared_ptr<const DeepLinkData> ActiveDeepLinkData() const override {
        return activeDeepLinkData_;
    }
    const Listener& DeepLinkAction() const override { return deepLinkAction_; }
    void SetDeepLinkAction(Listener listener) override;
    void Dispose() {}

    void OnDeepLinkActivated(const std::string& url);

    // Reads an absolute URL and its query; false (and a log line) when it is not one.
    bool TryParseUrl(std::string_view url, DeepLinkData& data) const;
    // The query's name-value pairs: leading "?" removed, pieces split at "&", each piece
    // with exactly one "=" kept, values percent-decoded ("+" stays), names grouped
    // without regard to ASCII case, the first spelling and value of each kept.
    static std::vector<DeepLinkData::Param> ParseQuery(std::string_view query);
    // Decodes %XX escapes; a malformed escape stays as it is, and a result that is not
    // UTF-8 text gives the input back unchanged.
    static std::string UnescapeDataString(std::string_view text);
    // The URL with its scheme and host in lower case, without the user name and password
    // of its authority, and the characters a URL cannot carry escaped; empty when it is
    // not an absolute URL (a port above 65535 included).
    static std::string NormaliseAbsoluteUrl(std::string_view url);
    // At most kMaxLoggedBytes of the text, control characters and bytes outside
    // printable ASCII escaped, with the full length noted when shortened.
    static std::string ForLog(std::string_view text);
    // The link as received, less the "user:password@" of its authority, if any.
    static std::string WithoutUserInfo(std::string_view url);

  private:
    std::shared_ptr<IDebugAdapter> debugAdapter_;
    std::shared_ptr<IKestoAnalyticsProvider> kestoAnalyticsProvider_;
    std::string activeDeepLinkURL_;
    std::shared_ptr<const DeepLinkData> activeDeepLinkData_;
    Listener deepLinkAction_ = [](const DeepLinkData&) {};
    bool isReady_ = false;
    platform::World* subscribedWorld_ = nullptr;
    platform::Connection subscription_;
};

}  // namespace framework
