#include "framework/startup/kesto_framework_installer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/config/kesto_framework_settings.h"
#include "framework/config/server_request_handler.h"
#include "framework/contracts/i_culture_info.h"
#include "framework/contracts/i_deep_link_provider.h"
#include "framework/contracts/i_kesto_framework_gateway.h"
#include "framework/logging/i_debug_adapter.h"
#include "framework/popups/kesto_popup.h"
#include "framework/popups/kesto_popup_handler.h"
#include "framework/popups/kesto_popup_on_close_signal.h"
#include "framework/startup/application_container_boot.h"
#include "framework/startup/install_kesto_framework_service_attribute.h"
#include "framework/startup/kesto_framework_data.h"
#include "framework/startup/placeholders/placeholder_installers.h"
#include "framework/util/exp_backoff.h"
#include "platform/di/container.h"
#include "platform/di/signal_bus.h"
#include "platform/testing/test_world.h"

namespace framework {
namespace {

// Stands in a feature slot: notes which of the framework's own bindings exist when it
// runs, then installs the placeholder of that slot.
class ProbeInstaller final : public platform::IInstaller {
  public:
    ProbeInstaller(std::string name, std::vector<std::string>& trace,
                   std::shared_ptr<platform::IInstaller> inner)
        : name_(std::move(name)), trace_(trace), inner_(std::move(inner)) {}
    void InstallBindings(platform::Container& c) override {
        std::string seen;
        auto mark = [&](bool bound, const char* what) {
            if (bound)
                seen += std::string(seen.empty() ? "" : " ") + what;
        };
        mark(c.HasBinding<KestoPopup::Factory>() && c.HasBinding<KestoPopupHandler>(), "popups");
        mark(c.HasBinding<IKestoFrameworkGateway>(), "gateway");
        mark(c.HasBinding<IDeepLinkProvider>(), "deeplink");
        mark(c.HasBinding<platform::SignalBus>(), "signals");
        mark(c.HasBinding<IDebugAdapter>(), "debug");
        mark(c.HasBinding<ICultureInfo>(), "culture");
        mark(c.HasBinding<ServerRequestHandler>(), "requests");
        mark(c.HasBinding<ExpBackoff>(), "backoff");
        mark(c.HasBinding<KestoFrameworkSettings>(), "settings");
        trace_.push_back(name_ + ": " + seen);
        if (inner_)
            inner_->InstallBindings(c);
    }

  private:
    std::string name_;
    std::vector<std::string>& trace_;
    std::shared_ptr<platform::IInstaller> inner_;
};

class FnInstaller final : public platform::IInstaller {
  public:
    explicit FnInstaller(std::function<void(platform::Container&)> fn) : fn_(std::move(fn)) {}
    void InstallBindings(platform::Container& c) override { fn_(c); }

  private:
    std::function<void(platform::Container&)> fn_;
};

class InstallerTest : public platform::testing::WorldTest {};

TEST_F(InstallerTest, BindsInItsFixedOrder) {
    std::vector<std::string> trace;
    auto f = KestoFrameworkInstaller::FeatureInstallers::Placeholders();
    auto probe = [&](const char* name, std::shared_ptr<platform::IInstaller> inner) {
        return std::make_shared<ProbeInstaller>(name, trace, std::move(inner));
    };
    f.rating = probe("rating", f.rating);
    f.notification = probe("notification", f.notification);
    f.analytics = probe("analytics", f.analytics);
    f.vantix = probe("vantix", f.vantix);
    f.serverRequestHandler = probe("requests", f.serverRequestHandler);
    f.ads = probe("ads", f.ads);
    f.appCore = probe("appcore", f.appCore);
    f.forceUpdate = probe("forceupdate", f.forceUpdate);
    auto container = platform::Container::Create();
    // The close signal is declared last: no feature installer sees it declared.
    auto closeSignalDeclared = [&] {
        return container->HasBinding<platform::SignalBus>() &&
               container->Resolve<platform::SignalBus>()->IsDeclared<KestoPopupOnCloseSignal>();
    };
    f.forceUpdate = std::make_shared<FnInstaller>([&,
                                                   inner = f.forceUpdate](platform::Container& c) {
        inner->InstallBindings(c);
        trace.push_back(closeSignalDeclared() ? "close signal declared" : "close signal not yet");
    });
    KestoFrameworkInstaller(f).InstallBindings(*container);
    EXPECT_TRUE(closeSignalDeclared());

    const std::string all =
        "popups gateway deeplink signals debug culture requests backoff settings";
    EXPECT_EQ(trace, (std::vector<std::string>{
                         "rating: popups gateway",
                         "notification: popups gateway",
                         "analytics: popups gateway deeplink",
                         "vantix: popups gateway deeplink signals debug",
                         "requests: popups gateway deeplink signals debug culture",
                         "ads: " + all,
                         "appcore: " + all,
                         "forceupdate: " + all,
                         "close signal not yet",
                     }));
}

TEST_F(InstallerTest, ThePopupHandlerComesFromTheFrameworkCanvasAndOutlivesSceneLoads) {
    auto container = BootApplicationContainer(world());
    auto handler = container->Resolve<KestoPopupHandler>();
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler, container->Resolve<KestoPopupHandler>());
    EXPECT_EQ(handler->gameObject()->name(), "KestoFrameworkCanvas");
    platform::Ref<KestoPopupHandler> ref(handler.get());
    world().Scenes().SetBuildList({{"Loading", "Scenes/Loading", [] {}}});
    world().Scenes().LoadScene(0);
    Step(2);
    EXPECT_TRUE(ref);
}

TEST_F(InstallerTest, TheRequestRunnersSettingsAreOneRunTimeCopyOfTheShippedAsset) {
    auto container = platform::Container::Create();
    KestoFrameworkInstaller().InstallBindings(*container);
    auto settings = container->Resolve<ServerRequestHandler>();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings, container->Resolve<ServerRequestHandler>());
    EXPECT_FALSE(tw.LogContains("ServerRequestHandler", platform::LogLevel::Error));
}

TEST_F(InstallerTest, AddonsAndDisposablesComeInBindingOrder) {
    auto container = platform::Container::Create();
    KestoFrameworkInstaller().InstallBindings(*container);
    auto names = [](const auto& list) {
        std::vector<std::string> out;
        for (auto& s : list)
            out.push_back(platform::detail::TypeName(typeid(*s)));
        return out;
    };
    EXPECT_EQ(
        names(container->ResolveAll<IKestoFrameworkAddonInitializable>()),
        (std::vector<std::string>{
            "framework::PlaceholderRatingService", "framework::PlaceholderNotificationService",
            "framework::PlaceholderPlayerCommService", "framework::PlaceholderLiveOpsCalendar",
            "framework::PlaceholderAdService"}));
    EXPECT_EQ(
        names(container->ResolveAll<IKestoFrameworkDisposable>()),
        (std::vector<std::string>{
            "framework::PlaceholderRatingService", "framework::PlaceholderNotificationService",
            "framework::PlaceholderVantixHandler", "framework::PlaceholderPlayerCommService",
            "framework::PlaceholderLiveOpsCalendar", "framework::PlaceholderAdService",
            "framework::PlaceholderForceUpdateService"}));
    // A new retry utility for every receiver.
    EXPECT_NE(container->Resolve<ExpBackoff>(), container->Resolve<ExpBackoff>());
}

TEST_F(InstallerTest, TheStartUpRunsEveryStepInOrderAndRecordsItsReports) {
    auto container = BootApplicationContainer(world());
    auto gateway = container->Resolve<IKestoFrameworkGateway>();
    Step();
    ASSERT_TRUE(gateway->IsReady());
    EXPECT_FALSE(KestoFrameworkData::IsNewUser());

    std::ifstream in(PlaceholderKestoAnalytics::EventsPath());
    std::vector<std::pair<std::string, int>> reports;
    for (std::string line; std::getline(in, line);) {
        nlohmann::json e = nlohmann::json::parse(line);
        if (e["event"] == "log_progress")
            reports.emplace_back(e["progress"], e["status"]);
    }
    const char* steps[] = {"deeplink_init",   "vantix_init",      "vantix_session",
                           "kesto_analytics", "vantix_analytics", "vantix_appconfiguration",
                           "force_update",    "vantix_privacy",   "vantix_storage",
                           "vantix_assets",   "appcore_app_init", "vantix_common_await",
                           "custom_game_init"};
    std::vector<std::pair<std::string, int>> expected;
    for (const char* s : steps) {
        expected.emplace_back(s, 0);
        expected.emplace_back(s, 1);
    }
    EXPECT_EQ(reports, expected);
}

struct Installed {
    int value = 7;
};
struct StaticInstaller {
    static void Install(platform::Container& c) {
        c.Bind<Installed>().FromInstance(std::make_shared<Installed>());
    }
};
struct InstallerWithoutInstall {};

TEST_F(InstallerTest, AnInstallerNamedByTypeRunsItsStaticInstallOrIsLoggedAsMissing) {
    auto container = platform::Container::Create();
    InstallKestoFrameworkServiceAttribute::InvokeInstaller<StaticInstaller>(*container);
    EXPECT_TRUE(container->HasBinding<Installed>());
    InstallKestoFrameworkServiceAttribute::InvokeInstaller<InstallerWithoutInstall>(*container);
    EXPECT_TRUE(tw.LogContains("Method of "));
    EXPECT_TRUE(tw.LogContains("InstallerWithoutInstall is missing"));
}

}  // namespace
}  // namespace framework
