/*
 * Turns the injected services into the start-up's ordered list of loading steps. Get() pairs an id
 * and a screen label with an action, and no service is started until its action is called. Single
 * services are started afresh by each call, while the add-on and game groups go through
 * GroupStart, which remembers each member's last start so that a retry repeats just what failed.
 * That memory lives in the returned steps, so a retry has to call the same step's action again and
 * not one from a new Get().
 */
#include "framework/startup/loading_step_provider.h"

#include <optional>
#include <utility>

#include "platform/async/tasks.h"

namespace framework {
namespace {

// The action shares ownership of the service, so it stays valid after the provider is gone. The
// service must not be null, as it is used unchecked; a null group member, by contrast, is skipped.
template <class T>
LoadingStep::StepAction SingleStart(std::shared_ptr<T> service) {
    return [service] { return service->InitAsync(); };
}

// The members of a group step and the task of each one's last start. A retry of the
// step reuses a start that succeeded or is still running, so no member starts twice
// over.
template <class T>
struct GroupStart {
    std::vector<std::shared_ptr<T>> members;
    std::vector<std::optional<platform::Task<void>>> lastStart;

    // Starts the members in order; a member that throws before it returns its task stops
    // the walk and fails the step at once (the members after it start on the retry).
    platform::Task<void> Start() {
        // Adds empty slots on the first run and changes nothing on a retry, so earlier results are
        // kept.
        lastStart.resize(members.size());
        std::vector<platform::Task<void>> tasks;
        for (std::size_t i = 0; i < members.size(); ++i) {
            std::optional<platform::Task<void>>& last = lastStart[i];
            if (last && last->IsCompletedSuccessfully())
                continue;
            // A start still in flight is waited for again, not repeated. If A succeeded, B failed
            // and C is running, a retry skips A, starts B again and waits for B and C.
            if (last && !last->IsCompleted()) {
                tasks.push_back(*last);
                continue;
            }
            // Drops the failed task first, so that if InitAsync() throws below, the slot is empty
            // and does not describe an older start.
            last.reset();
            if (!members[i])
                continue;
            // Stored before the next member is touched. If a later member throws, this start is
            // still on record and the retry picks it up.
            last = members[i]->InitAsync();
            tasks.push_back(*last);
        }
        return platform::Tasks::WhenAll(std::move(tasks));
    }
};

// The group is held by shared pointer because copying a step copies its action, and Get() copies
// steps into its vector. All copies must share one record of starts, or a retry through another
// copy would start members again.
template <class T>
LoadingStep::StepAction MultipleStart(const std::vector<std::shared_ptr<T>>& members) {
    auto group = std::make_shared<GroupStart<T>>();
    group->members = members;
    return [group] { return group->Start(); };
}

}  // namespace

// Takes shared ownership of the services and starts none of them. The order of the parameters is
// not the order of the start: privacy comes fourth here but eighth in Get().
LoadingStepProvider::LoadingStepProvider(
    std::shared_ptr<IDeepLinkInitializer> deepLinkInitializer,
    std::shared_ptr<ISessionInitializer> sessionInitializer,
    std::shared_ptr<IVantixHandlerInitializer> vantixHandlerInitializer,
    std::shared_ptr<IPrivacyServiceInitializer> privacyServiceInitializer,
    std::shared_ptr<IKestoAnalyticsInitializer> kestoAnalyticsInitializer,
    std::shared_ptr<IAppConfigurationInitializer> appConfigurationInitializer,
    std::shared_ptr<IVantixAnalyticsInitializer> vantixAnalyticsInitializer,
    std::shared_ptr<IStorageServiceInitializer> storageServiceInitializer,
    std::shared_ptr<IAssetsServiceInitializer> assetsServiceInitializer,
    std::shared_ptr<IAppCoreWrapperInitializer> appCoreWrapperInitializer,
    std::shared_ptr<IForceUpdateInitializer> forceUpdateInitializer,
    std::vector<std::shared_ptr<IKestoFrameworkAddonInitializable>> addonInitializables,
    std::vector<std::shared_ptr<IKestoExternalInitializable>> externalInitializables)
    : deepLinkInitializer_(std::move(deepLinkInitializer)),
      sessionInitializer_(std::move(sessionInitializer)),
      vantixHandlerInitializer_(std::move(vantixHandlerInitializer)),
      privacyServiceInitializer_(std::move(privacyServiceInitializer)),
      kestoAnalyticsInitializer_(std::move(kestoAnalyticsInitializer)),
      appConfigurationInitializer_(std::move(appConfigurationInitializer)),
      vantixAnalyticsInitializer_(std::move(vantixAnalyticsInitializer)),
      storageServiceInitializer_(std::move(storageServiceInitializer)),
      assetsServiceInitializer_(std::move(assetsServiceInitializer)),
      appCoreWrapperInitializer_(std::move(appCoreWrapperInitializer)),
      forceUpdateInitializer_(std::move(forceUpdateInitializer)),
      addonInitializables_(std::move(addonInitializables)),
      externalInitializables_(std::move(externalInitializables)) {}

// The position in the list is the step's place in the start-up, so moving an entry changes what
// has been started before it. Each call makes new groups with no memory of earlier starts; calling
// it again during a start-up could start add-ons twice.
std::vector<LoadingStep> LoadingStepProvider::Get() {
    return {
        {"deeplink_init", "Deeplink", SingleStart(deepLinkInitializer_)},
        {"vantix_init", "Vantix", SingleStart(vantixHandlerInitializer_)},
        {"vantix_session", "Session", SingleStart(sessionInitializer_)},
        {"kesto_analytics", "Kesto analytics", SingleStart(kestoAnalyticsInitializer_)},
        {"vantix_analytics", "Vantix analytics", SingleStart(vantixAnalyticsInitializer_)},
        {"vantix_appconfiguration", "App configs", SingleStart(appConfigurationInitializer_)},
        {"force_update", "Force update check", SingleStart(forceUpdateInitializer_)},
        {"vantix_privacy", "Privacy", SingleStart(privacyServiceInitializer_)},
        {"vantix_storage", "Storage", SingleStart(storageServiceInitializer_)},
        {"vantix_assets", "Assets", SingleStart(assetsServiceInitializer_)},
        {std::string(kAppCoreStepName), std::string(kAppCoreScreenName),
         SingleStart(appCoreWrapperInitializer_)},
        {"vantix_common_await", "Addons", MultipleStart(addonInitializables_)},
        {"custom_game_init", "Game setup", MultipleStart(externalInitializables_)},
    };
}

}  // namespace framework
