/*
 * Builds the framework settings for a running program and answers questions about them.
 * LoadRuntimeCopy() starts from the coded defaults, replaces them with the JSON asset when that
 * can be read, and lays the secrets on top. The getters that depend on the optional environment
 * block give an empty optional when it is absent.
 */
#include "framework/config/kesto_framework_settings.h"

#include "framework/config/kesto_framework_secrets.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/storage/resources.h"

namespace framework {

const JsonFields<KestoFrameworkSettings::UserPropertyData>&
KestoFrameworkSettings::UserPropertyData::Fields() {
    static const JsonFields<UserPropertyData> fields{
        {"UserPropertyKey", &UserPropertyData::UserPropertyKey},
    };
    return fields;
}

// Here the keys equal the member names, capitals included, so renaming a member means keeping the
// old key or changing the assets with it. A setting without an entry is ignored by both reading
// and writing.
const JsonFields<KestoFrameworkSettings>& KestoFrameworkSettings::Fields() {
    using S = KestoFrameworkSettings;
    static const JsonFields<S> fields{
        {"AppleStoreId", &S::AppleStoreId},
        {"AdNetworkAppIdentifier", &S::AdNetworkAppIdentifier},
        {"gradleVersion", &S::gradleVersion},
        {"LogLevel", &S::LogLevel},
        {"ReachLevelEvents", &S::ReachLevelEvents},
        {"ReachDayEvents", &S::ReachDayEvents},
        {"environmentInfo", &S::environmentInfo},
        {"portfolioAdUnits", &S::portfolioAdUnits},
        {"alternateIconPaths", &S::alternateIconPaths},
        {"alternateIconNames", &S::alternateIconNames},
        {"ProductAnalyticsKeys", &S::ProductAnalyticsKeys},
        {"DefaultUserProperties", &S::DefaultUserProperties},
        {"mediationSdkKey", &S::mediationSdkKey},
        {"mediationAdUnits", &S::mediationAdUnits},
        {"headerBiddingAppId", &S::headerBiddingAppId},
        {"headerBiddingAdUnits", &S::headerBiddingAdUnits},
        {"authorizationType", &S::authorizationType},
        {"sessionCountToAuthorize", &S::sessionCountToAuthorize},
        {"registerForRemoteNotifications", &S::registerForRemoteNotifications},
    };
    return fields;
}

std::optional<KestoFrameworkSettings> KestoFrameworkSettings::FromJson(const nlohmann::json& asset,
                                                                       std::string* error) {
    return JsonRecord::FromJson<KestoFrameworkSettings>(asset, error);
}

// Gives a usable object even when the asset fails: the result is not null, and each call makes a
// separate one, so changes to it do not reach other copies.
std::shared_ptr<KestoFrameworkSettings> KestoFrameworkSettings::LoadRuntimeCopy(
    std::string_view name) {
    auto settings = std::make_shared<KestoFrameworkSettings>();
    // Resources logs why an asset could not be read.
    if (std::optional<nlohmann::json> asset = platform::Resources::LoadJson(name)) {
        // The read goes into a separate record that is moved over the defaults only on success. An
        // asset with one wrong-typed member is therefore rejected as a whole, and no half-read
        // settings remain.
        std::string error;
        if (std::optional<KestoFrameworkSettings> read = FromJson(*asset, &error)) {
            *settings = std::move(*read);
        } else {
            platform::Log::Errorf("Settings asset {} is unreadable ({}); using the defaults", name,
                                  error);
        }
    } else {
        platform::Log::Errorf("Settings asset {} is missing or unreadable; using the defaults",
                              name);
    }
    // The data folder is asked for only when a current world exists. Otherwise the path stays
    // empty, which makes Apply() skip the secrets file and use the environment variables alone.
    std::string dataPath =
        platform::World::TryCurrent() ? platform::Application::persistentDataPath() : std::string();
    // Has to come after the asset was read, because replacing the whole settings object would
    // discard secrets written earlier. It also runs when the asset failed.
    KestoFrameworkSecrets::Apply(*settings, dataPath);
    return settings;
}

// Trims blanks at both ends and keeps two cases apart: no version gives an empty optional, a
// version of blanks alone gives an empty text. For " 7.4 " first is 1 and last is 3, so 3
// characters are kept.
std::optional<std::string> KestoFrameworkSettings::GradleVersion() const {
    if (!gradleVersion)
        return std::nullopt;
    const char* blanks = " \t\r\n\v\f";
    std::size_t first = gradleVersion->find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    std::size_t last = gradleVersion->find_last_not_of(blanks);
    return gradleVersion->substr(first, last - first + 1);
}

std::optional<std::string> KestoFrameworkSettings::Environment() const {
    if (!environmentInfo)
        return std::nullopt;
    return environmentInfo->Environment();
}

// The client id is the environment block's app id; there is no separate member for it.
std::optional<std::string> KestoFrameworkSettings::ClientId() const {
    if (!environmentInfo)
        return std::nullopt;
    return environmentInfo->AppId();
}

std::optional<std::string> KestoFrameworkSettings::ClientSecret() const {
    if (!environmentInfo)
        return std::nullopt;
    return environmentInfo->ClientSecret();
}

// Null data, or data without level events, leaves the current events as they are, so this call
// cannot be used to clear them.
void KestoFrameworkSettings::SetReachLevelEvents(const ReachLevelEventsData* data) {
    if (!data || !data->reachLevelEventData)
        return;
    ReachLevelEvents = data->GetReachLevelData();
}

// A missing block and a block with an empty environment name count the same.
bool KestoFrameworkSettings::NoEnvironmentSelected() const {
    return !environmentInfo || environmentInfo->Environment().empty();
}

// True only for a chosen environment other than "dev". With none chosen it is false, so a false
// result does not prove that "dev" is selected; NoEnvironmentSelected() tells the two apart. The
// comparison is exact, so "Dev" counts as another environment.
bool KestoFrameworkSettings::NoDevEnvironmentSelected() const {
    if (!environmentInfo || environmentInfo->Environment().empty())
        return false;
    return environmentInfo->Environment() != "dev";
}

}  // namespace framework
