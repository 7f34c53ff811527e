/*
 * Installs the framework's bindings into a fresh container and checks what resolving them gives.
 * The record tests cover sharing, list order and behaviour with and without a bound app
 * configuration. The last test covers the logger, culture, retry and settings bindings, where
 * resolving the logger changes the process-wide log level.
 */
#include "framework/config/config_installer.h"

#include <memory>

#include <gtest/gtest.h>

#include "framework/config/kesto_framework_configs.h"
#include "framework/config/kesto_framework_settings.h"
#include "framework/config/kesto_standard_setup_configs.h"
#include "framework/config/placeholder_app_configuration.h"
#include "framework/logging/debug_adapter.h"
#include "framework/logging/debug_adapter_installer.h"
#include "framework/logging/kesto_log.h"
#include "framework/util/culture_info_adapter.h"
#include "framework/util/exp_backoff.h"
#include "framework/util/globalization_installer.h"
#include "platform/di/container.h"
#include "platform/testing/test_world.h"

namespace framework {
namespace {

class InstallersTest : public platform::testing::WorldTest {
  protected:
    // The log level is process-wide: a test before this one may have left it changed.
    void SetUp() override { KestoLog::Reset(); }
    // The logger test leaves the level at NONE, which would otherwise carry over into later tests.
    void TearDown() override { KestoLog::Reset(); }
    std::shared_ptr<platform::Container> container = platform::Container::Create();
};

TEST_F(InstallersTest, RecordsAreSharedUnderTheirFourContractsInListOrder) {
    auto remote = std::make_shared<PlaceholderAppConfiguration>();
    // Bound under the interface, while remote keeps the concrete type needed to call SetConfigText
    // later.
    container->Bind<IAppConfigurationProvider>().FromInstance(
        std::static_pointer_cast<IAppConfigurationProvider>(remote));
    container->Install<ConfigInstaller>();

    auto framework = container->Resolve<KestoFrameworkConfigs>();
    auto setup = container->Resolve<KestoStandardSetupConfigs>();
    auto initializables = container->ResolveAll<IKestoInitializable>();
    auto disposables = container->ResolveAll<IKestoDisposable>();
    auto configs = container->ResolveAll<VantixConfig>();
    ASSERT_EQ(initializables.size(), 2u);
    ASSERT_EQ(disposables.size(), 2u);
    ASSERT_EQ(configs.size(), 2u);
    // The casts matter: a base part can sit at a different address from the whole object, so both
    // sides are compared as the same base type.
    EXPECT_EQ(initializables[0].get(), static_cast<IKestoInitializable*>(framework.get()));
    EXPECT_EQ(initializables[1].get(), static_cast<IKestoInitializable*>(setup.get()));
    EXPECT_EQ(disposables[1].get(), static_cast<IKestoDisposable*>(setup.get()));
    EXPECT_EQ(configs[0]->ConfigName(), "KestoFrameworkConfigData");
    EXPECT_EQ(framework->AppConfiguration(), remote);

    // Init comes before the text is set, so the last check shows an already started record taking
    // in a later configuration.
    for (auto& record : initializables)
        record->Init();
    remote->SetConfigText(R"({"KestoStandardSetupConfigData": {"activeGameSetup": "night"}})");
    EXPECT_EQ(setup->Data().ActiveGameSetup(), "night");
}

TEST_F(InstallersTest, RecordsWithoutABoundConfigurationKeepTheirValues) {
    container->Install<ConfigInstaller>();
    auto framework = container->Resolve<KestoFrameworkConfigs>();
    // With no provider bound, the record still resolves and holds null, and Init must cope with
    // that.
    EXPECT_EQ(framework->AppConfiguration(), nullptr);
    framework->Init();
    EXPECT_TRUE(framework->Data().IsAdsEnabled());
}

TEST_F(InstallersTest, LoggerCultureRetryAndSettingsBindings) {
    container->Bind<KestoFrameworkSettings>()
        .FromSettingsAsset(std::string(KestoFrameworkSettings::kAssetName),
                           &KestoFrameworkSettings::LoadRuntimeCopy)
        .AsSingle();
    container->Install<DebugAdapterInstaller>();
    container->Install<GlobalizationInstaller>();
    container->Bind<ExpBackoff>().AsTransient();

    // Installing alone leaves the level at ERROR; only the resolve below, which builds the logger,
    // lowers it to NONE. This check must therefore come first.
    EXPECT_EQ(KestoLog::LogLevel(), KestoLogLevel::ERROR);
    auto logger = container->Resolve<IDebugAdapter>();
    EXPECT_EQ(KestoLog::LogLevel(), KestoLogLevel::NONE);
    EXPECT_EQ(logger, container->Resolve<IDebugAdapter>());
    EXPECT_EQ(container->Resolve<KestoFrameworkSettings>()->SessionCountToAuthorize(), 2);
    EXPECT_EQ(container->Resolve<ICultureInfo>()->Name(), platform::Application::cultureName());
    // Both temporaries live until the comparison ends, so the second object cannot reuse the first
    // one's address.
    EXPECT_NE(container->Resolve<ExpBackoff>(), container->Resolve<ExpBackoff>());
}

}  // namespace
}  // namespace framework
