#include "framework/startup/deep_link_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/config/kesto_framework_settings.h"
#include "framework/logging/debug_adapter.h"
#include "platform/core/application.h"
#include "platform/testing/test_world.h"

namespace framework {
namespace {

using Params = std::vector<DeepLinkData::Param>;

class RecordingAnalytics final : public IKestoAnalyticsProvider {
  public:
    std::vector<std::pair<std::string, EventParameters>> events;
    void TrackLogProgress(std::string_view, int) override {}
    void TrackEvent(std::string_view name, const EventParameters& parameters) override {
        events.emplace_back(std::string(name), parameters);
    }
    void OnApplicationPaused(bool) override {}
    void OnGameStarted(const std::shared_ptr<GameEvent>&) override {}
    void OnGamePlayed(const std::shared_ptr<GameEvent>&) override {}
};

class DeepLinkServiceTest : public ::testing::Test {
  protected:
    platform::testing::TestWorld tw;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<DeepLinkService> service = std::make_shared<DeepLinkService>(
        std::make_shared<DebugAdapter>(std::make_shared<KestoFrameworkSettings>()), analytics);
    std::vector<std::string> heard;

    void Listen() {
        service->SetDeepLinkAction([this](const DeepLinkData& d) { heard.push_back(d.Uri); });
    }
    // No captured log line may carry a control character or run past a bounded length.
    void ExpectLogLinesAreSafe() const {
        for (const auto& e : platform::Log::Captured()) {
            EXPECT_LT(e.message.size(), 1024u);
            for (char c : e.message)
                EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20) << e.message;
        }
    }
};

// --- parsing: what a link gives, or that it is refused ---

struct ParseCase {
    const char* name;
    std::string url;
    bool accepted;
    std::string normalised;
    Params params;
};

class DeepLinkParseTest : public DeepLinkServiceTest,
                          public ::testing::WithParamInterface<ParseCase> {};

TEST_P(DeepLinkParseTest, ParsesOrRefusesTheLink) {
    const ParseCase& c = GetParam();
    Listen();
    (void)service->InitAsync();
    platform::Application::ActivateDeepLink(c.url);

    if (c.accepted) {
        ASSERT_TRUE(service->ActiveDeepLinkData());
        EXPECT_EQ(service->ActiveDeepLinkData()->Params(), c.params);
        EXPECT_EQ(service->ActiveDeepLinkURL(), c.normalised);
        EXPECT_EQ(heard, std::vector<std::string>{c.normalised});
        ASSERT_EQ(analytics->events.size(), 1u);
        EXPECT_EQ(analytics->events[0].first, "deep_link_activate");
        // The report carries the link exactly as it came.
        EXPECT_EQ(analytics->events[0].second.at("dl_url"), c.url);
        EXPECT_TRUE(tw.LogContains("Success: "));
    } else {
        EXPECT_FALSE(service->ActiveDeepLinkData());
        EXPECT_EQ(service->ActiveDeepLinkURL(), "[none]");
        EXPECT_TRUE(heard.empty());
        EXPECT_TRUE(analytics->events.empty());
        EXPECT_TRUE(tw.LogContains("Fail: "));
    }
    ExpectLogLinesAreSafe();
}

INSTANTIATE_TEST_SUITE_P(
    Links, DeepLinkParseTest,
    ::testing::Values(
        ParseCase{"AbsoluteUrlWithQuery",
                  "kesto://open/shop?item=gems&count=5#top",
                  true,
                  "kesto://open/shop?item=gems&count=5#top",
                  {{"item", "gems"}, {"count", "5"}}},
        ParseCase{"NoQuery", "https://Example.COM/Path", true, "https://example.com/Path", {}},
        ParseCase{"RepeatedAndEncodedKeys",
                  "kesto://x?A=1&a=2&b=x%20y&c=1=2&&d&e=",
                  true,
                  "kesto://x?A=1&a=2&b=x%20y&c=1=2&&d&e=",
                  {{"A", "1"}, {"b", "x y"}, {"e", ""}}},
        ParseCase{"PlusStaysPlus", "kesto://x?v=1+2", true, "kesto://x?v=1+2", {{"v", "1+2"}}},
        ParseCase{"MalformedEscapesStayAsTheyAre",
                  "kesto://x?a=%zz&b=100%&c=%4",
                  true,
                  "kesto://x?a=%25zz&b=100%25&c=%254",
                  {{"a", "%zz"}, {"b", "100%"}, {"c", "%4"}}},
        ParseCase{"EscapesThatAreNotTextStayEscaped",
                  "kesto://x?a=%FF%FE",
                  true,
                  "kesto://x?a=%FF%FE",
                  {{"a", "%FF%FE"}}},
        ParseCase{"SpacesAreEscapedInTheStoredLink",
                  "kesto://x/a b?q=c d",
                  true,
                  "kesto://x/a%20b?q=c%20d",
                  {{"q", "c d"}}},
        ParseCase{
            "PortAtTheTopIsAccepted", "kesto://host:65535/x", true, "kesto://host:65535/x", {}},
        ParseCase{"PortAboveTheTopIsRefused", "kesto://host:65536/x", false, "", {}},
        ParseCase{"HugePortIsRefused", "kesto://host:99999999999999999999/x", false, "", {}},
        ParseCase{"RelativeLinkIsRefused", "/shop?item=gems", false, "", {}},
        ParseCase{"NoSchemeIsRefused", "shop", false, "", {}},
        ParseCase{"EmptyAuthorityIsRefused", "kesto://", false, "", {}},
        ParseCase{
            "ControlCharactersAreRefused", "kesto://x?a=1\n[Kesto/Fake]: injected", false, "", {}},
        ParseCase{"LinkAtTheLengthCapIsAccepted",
                  "kesto://x?a=" + std::string(DeepLinkService::kMaxLinkBytes - 12, 'z'),
                  true,
                  "kesto://x?a=" + std::string(DeepLinkService::kMaxLinkBytes - 12, 'z'),
                  {{"a", std::string(DeepLinkService::kMaxLinkBytes - 12, 'z')}}},
        ParseCase{"OverLongLinkIsRefused",
                  "kesto://x?a=" + std::string(DeepLinkService::kMaxLinkBytes, 'z'),
                  false,
                  "",
                  {}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// --- credentials in a link ---

TEST_F(DeepLinkServiceTest, CredentialsInALinkAreNeitherLoggedReportedNorKept) {
    struct {
        const char* url;
        const char* reported;  // dl_url, or empty when the link is refused
    } cases[] = {
        {"https://user:s3cret@Example.com/p?q=1", "https://Example.com/p?q=1"},
        {"kesto://s3cret@host", "kesto://host"},
        {"kesto://a:s3cret@b@host:80/x", "kesto://host:80/x"},
        {"kesto://user:s3cret@host:70000/x", ""},
    };
    Listen();
    (void)service->InitAsync();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        analytics->events.clear();
        heard.clear();
        platform::Log::ClearCaptured();
        platform::Application::ActivateDeepLink(c.url);
        if (*c.reported) {
            ASSERT_EQ(analytics->events.size(), 1u);
            EXPECT_EQ(analytics->events[0].second.at("dl_url"), c.reported);
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_EQ(heard[0].find("s3cret"), std::string::npos) << heard[0];
            EXPECT_EQ(service->ActiveDeepLinkURL().find("s3cret"), std::string::npos);
        } else {
            EXPECT_TRUE(analytics->events.empty());
        }
        ASSERT_FALSE(platform::Log::Captured().empty());
        for (const auto& e : platform::Log::Captured())
            EXPECT_EQ(e.message.find("s3cret"), std::string::npos) << e.message;
    }
}

// --- the launch link and later links ---

TEST_F(DeepLinkServiceTest, LaunchWithoutALinkReportsNothing) {
    Listen();
    EXPECT_TRUE(service->InitAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(service->IsReady());
    EXPECT_EQ(service->ActiveDeepLinkURL(), "[none]");
    EXPECT_FALSE(service->ActiveDeepLinkData());
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_TRUE(tw.LogContains("[Kesto/DeepLink]: Initialize"));
}

TEST_F(DeepLinkServiceTest, TheLaunchLinkIsHandledAtTheStart) {
    tw.world().App().absoluteURL = "kesto://launch?src=ad";
    Listen();
    (void)service->InitAsync();
    EXPECT_EQ(heard, std::vector<std::string>{"kesto://launch?src=ad"});
    EXPECT_EQ(service->ActiveDeepLinkData()->GetParam("src"), "ad");
    ASSERT_EQ(analytics->events.size(), 1u);
}

TEST_F(DeepLinkServiceTest, ARefusedLinkKeepsTheLastGoodOne) {
    (void)service->InitAsync();
    platform::Application::ActivateDeepLink("kesto://good?x=1");
    platform::Application::ActivateDeepLink("not a link");
    EXPECT_EQ(service->ActiveDeepLinkURL(), "kesto://good?x=1");
    EXPECT_EQ(service->ActiveDeepLinkData()->GetParam("x"), "1");
    EXPECT_EQ(analytics->events.size(), 1u);
}

TEST_F(DeepLinkServiceTest, AStartRunAgainListensOnce) {
    Listen();
    (void)service->InitAsync();
    (void)service->InitAsync();
    platform::Application::ActivateDeepLink("kesto://again");
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(analytics->events.size(), 1u);
}

TEST_F(DeepLinkServiceTest, AFailingListenerDoesNotLoseTheReport) {
    service->SetDeepLinkAction(
        [](const DeepLinkData&) { throw std::runtime_error("listener broke"); });
    (void)service->InitAsync();
    platform::Application::ActivateDeepLink("kesto://x");
    EXPECT_EQ(analytics->events.size(), 1u);
    EXPECT_TRUE(tw.LogContains("listener broke", platform::LogLevel::Error));
}

TEST_F(DeepLinkServiceTest, DataTextListsTheParametersOnOneLine) {
    DeepLinkData data;
    data.Uri = "kesto://x?a=1&b=2";
    data.AddParam("a", "1", false);
    data.AddParam("b", "2", false);
    data.AddParam("a", "ignored", false);
    EXPECT_EQ(data.ToString(), "Deeplink Data : kesto://x?a=1&b=2  ***** a : 1  ***** b : 2");
    data.AddParam("a", "3", true);
    EXPECT_EQ(data.GetParam("a"), "3");
}

}  // namespace
}  // namespace framework
