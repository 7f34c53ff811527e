// The kesto-tools program: authoring and release checks run on the settings asset, a key
// sheet, a level list or a level set. Exit codes: 0 success, 1 a failed check, 2 bad usage
// or an unreadable file.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace devtools {

class KestoTools {
  public:
    static constexpr int kSuccess = 0;
    static constexpr int kFailed = 1;
    static constexpr int kBadUsage = 2;
    static constexpr const char* kDefaultSettingsFile = "assets/KestoFrameworkSettings.json";
    static constexpr const char* kSecretsDirVariable = "KESTO_SECRETS_DIR";

    // args without the program name. Log lines go to err, results to out.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace devtools
