// The secrets of the framework settings, kept out of the repository: the backend client
// secret and the product-analytics secret key. They come from environment variables, else
// from "secrets.json" in the persistent data folder:
//   {"clientSecret": "...", "productAnalyticsSecretKey": {"iOS": "...", "android": "..."}}
// Nothing here logs a secret or any part of the secrets file.
#pragma once

#include <string>
#include <string_view>

namespace framework {

class KestoFrameworkSettings;

class KestoFrameworkSecrets {
  public:
    static constexpr std::string_view kFileName = "secrets.json";
    static constexpr const char* kClientSecretVariable = "KESTO_CLIENT_SECRET";
    static constexpr const char* kAnalyticsSecretIosVariable =
        "KESTO_PRODUCT_ANALYTICS_SECRET_KEY_IOS";
    static constexpr const char* kAnalyticsSecretAndroidVariable =
        "KESTO_PRODUCT_ANALYTICS_SECRET_KEY_ANDROID";
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    // Writes every secret found over the settings; the others keep the asset's value.
    static void Apply(KestoFrameworkSettings& settings, const std::string& dataPath);
};

}  // namespace framework
