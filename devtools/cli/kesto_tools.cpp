/*
 * Runs the kesto-tools command line: Run picks a command by the first argument, and the command
 * parses the rest, reads its files, does its work and returns the exit code. Input passes through
 * ReadText, ReadJson and ReadRecord, which report a failure to err and return nothing, so callers
 * only pass on a code. Output files pass through WriteJson and WriteText, which replace the target
 * by a rename. Run listens to the log while a command runs and copies its messages to err;
 * logMuted is the shared switch that silences this.
 */
#include "devtools/cli/kesto_tools.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "devtools/keys/kesto_settings_key_import.h"
#include "devtools/levels/authored_level.h"
#include "devtools/levels/level_list.h"
#include "devtools/validation/settings_validator.h"
#include "framework/config/kesto_framework_secrets.h"
#include "framework/config/kesto_framework_settings.h"
#include "game/gameplay/levels/level_set.h"
#include "platform/core/log.h"
#include "platform/json/json.h"

namespace devtools {
namespace {

constexpr const char* kUsage =
    "Usage: kesto-tools COMMAND [ARGS]\n"
    "Commands:\n"
    "  validate-settings [FILE] [--secrets-dir DIR]\n"
    "  import-keys SHEET.csv [--settings FILE] [--secrets-dir DIR]\n"
    "  levels generate|validate FILE\n"
    "  level-set read|write FILE\n"
    "Run 'kesto-tools COMMAND --help' for one command.\n";

constexpr const char* kValidateHelp =
    "Usage: kesto-tools validate-settings [FILE] [--secrets-dir DIR]\n"
    "Validates the framework settings asset (default assets/KestoFrameworkSettings.json) with\n"
    "the secrets of DIR/secrets.json and the environment over it, and prints the report.\n"
    "Exit 0 when valid, 1 when invalid, 2 on bad usage or an unreadable file.\n";

constexpr const char* kImportHelp =
    "Usage: kesto-tools import-keys SHEET.csv [--settings FILE] [--secrets-dir DIR]\n"
    "Imports the SDK keys, ad unit ids and event ids of a key sheet into the settings asset\n"
    "(default assets/KestoFrameworkSettings.json). The product-analytics secret key goes to\n"
    "DIR/secrets.json (default $KESTO_SECRETS_DIR, else ~/.kesto), never into the asset.\n"
    "Exit 0 on import, 1 when the sheet has no rows, 2 on bad usage or an unreadable file.\n";

constexpr const char* kLevelsHelp =
    "Usage: kesto-tools levels generate|validate FILE\n"
    "generate: writes the level-list JSON of the level list FILE into its outputJson and\n"
    "prints it. validate: checks every level has batches and every batch targets.\n"
    "Exit 0 on success, 1 when the check fails, 2 on bad usage or an unreadable file.\n";

constexpr const char* kLevelSetHelp =
    "Usage: kesto-tools level-set read|write FILE\n"
    "write: writes the ids of the set's levels into its levelSetJson.\n"
    "read: orders the set's levels by its levelSetJson.\n"
    "FILE: {\"id\": .., \"levelSetJson\": .., \"levels\": [{\"id\": .., \"canRepeat\": ..}]}\n"
    "Exit 0 on success, 1 when nothing could be written or read, 2 on bad usage or an\n"
    "unreadable file.\n";

// Set while a command prints a report itself, so its log line is not shown twice.
bool logMuted = false;

bool IsHelp(const std::string& arg) {
    return arg == "--help" || arg == "-h";
}

// Returns nothing, with a message on err, when the path is missing or is not a regular file, such
// as a folder. The error_code overload keeps a failed check from throwing.
std::optional<std::string> ReadText(const std::string& path, std::ostream& err) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        err << "kesto-tools: cannot read " << path << ": no such file\n";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Tests the file's stream and not text: copying an empty file sets the fail bit on text only,
    // so an empty file comes back as an empty string and not as a failure.
    if (!in) {
        err << "kesto-tools: cannot read " << path << "\n";
        return std::nullopt;
    }
    return text.str();
}

std::optional<nlohmann::json> ReadJson(const std::string& path, std::ostream& err) {
    std::optional<std::string> text = ReadText(path, err);
    if (!text)
        return std::nullopt;
    platform::JsonParseResult parsed = platform::Json::Parse(*text);
    // An array or a bare value is refused even when it is valid JSON, because callers fill a
    // record from named fields or add a key to the object.
    if (!parsed || !parsed.value.is_object()) {
        err << "kesto-tools: " << path << " is not a JSON object\n";
        return std::nullopt;
    }
    return parsed.value;
}

// Written beside the target first, so a failed write leaves the old file whole.
bool WriteText(const std::string& path, const std::string& text, std::ostream& err) {
    // The temporary name is in the target's own folder, so the rename stays within one file system
    // and can replace the old file in one step.
    std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            err << "kesto-tools: cannot write " << path << "\n";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // The outcome of the removal overwrites ec and is ignored; the failure reported is that of
        // the rename.
        std::filesystem::remove(temporary, ec);
        err << "kesto-tools: cannot write " << path << "\n";
        return false;
    }
    return true;
}

bool WriteJson(const std::string& path, const nlohmann::json& value, std::ostream& err) {
    return WriteText(path, platform::Json::Dump(value, 2) + "\n", err);
}

// Builds an R from the JSON object in the file. A missing file, bad JSON and fields that do not
// fit have each been reported on err by the time this returns nothing, so callers add no message
// of their own.
template <class R>
std::optional<R> ReadRecord(const std::string& path, std::ostream& err) {
    std::optional<nlohmann::json> json = ReadJson(path, err);
    if (!json)
        return std::nullopt;
    std::string why;
    std::optional<R> record = framework::JsonRecord::FromJson<R>(*json, &why);
    if (!record)
        err << "kesto-tools: " << path << ": " << why << "\n";
    return record;
}

// The first of these wins: the option, the environment variable, .kesto under HOME, then .kesto in
// the working folder. An empty variable counts as unset, while a value given by the option is
// taken as it is.
std::string SecretsDir(const std::optional<std::string>& given) {
    if (given)
        return *given;
    if (const char* dir = std::getenv(KestoTools::kSecretsDirVariable); dir && *dir)
        return dir;
    if (const char* home = std::getenv("HOME"); home && *home)
        return (std::filesystem::path(home) / ".kesto").string();
    return ".kesto";
}

// Positional arguments and the values of the named options; false on an unknown option.
struct Arguments {
    std::vector<std::string> positional;
    // Left empty when the option is not given, so each command can tell that apart from a given
    // value and choose its default.
    std::optional<std::string> settings;
    std::optional<std::string> secretsDir;
    bool help = false;
};

// Reads args from index from, as index 0 holds the command. For import-keys keys.csv --settings
// a.json the result is one positional argument, keys.csv, and settings a.json. An option takes the
// next argument whatever it looks like, so --settings --help uses --help as the file name. A
// repeated option keeps its last value, and an argument with a single dash, other than -h, counts
// as positional.
bool ParseArguments(const std::vector<std::string>& args, std::size_t from,
                    const std::vector<std::string>& options, Arguments& parsed, std::ostream& err) {
    for (std::size_t i = from; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (IsHelp(arg)) {
            parsed.help = true;
        } else if (arg.starts_with("--")) {
            // Being listed in options only lets a name through. The value goes to settings for
            // --settings and to secretsDir for any other name, so a third option needs a field and
            // a case of its own below.
            bool known = std::find(options.begin(), options.end(), arg) != options.end();
            if (!known || i + 1 >= args.size()) {
                err << "kesto-tools: " << (known ? "missing value for " : "unknown option ") << arg
                    << "\n";
                return false;
            }
            (arg == "--settings" ? parsed.settings : parsed.secretsDir) = args[++i];
        } else {
            parsed.positional.push_back(arg);
        }
    }
    return true;
}

int ValidateSettingsCommand(const std::vector<std::string>& args, std::ostream& out,
                            std::ostream& err) {
    Arguments a;
    // Usage is checked before help, so a second file name is bad usage even with --help present.
    if (!ParseArguments(args, 1, {"--secrets-dir"}, a, err) || a.positional.size() > 1) {
        err << kValidateHelp;
        return KestoTools::kBadUsage;
    }
    if (a.help) {
        out << kValidateHelp;
        return KestoTools::kSuccess;
    }
    std::string file = a.positional.empty() ? KestoTools::kDefaultSettingsFile : a.positional[0];
    auto settings = ReadRecord<framework::KestoFrameworkSettings>(file, err);
    if (!settings)
        return KestoTools::kBadUsage;
    // Lays the secrets over the record in memory only; this command does not write the settings
    // back.
    framework::KestoFrameworkSecrets::Apply(*settings, SecretsDir(a.secretsDir));
    std::string report;
    logMuted = true;
    bool valid = ValidateSettings(*settings, &report);
    logMuted = false;
    // Ends the report with a newline only when it lacks one, so a report that has its own gets no
    // blank line after it.
    out << report << (report.ends_with("\n") ? "" : "\n");
    return valid ? KestoTools::kSuccess : KestoTools::kFailed;
}

// Keeps the secret key of an import in DIR/secrets.json, merged with what the file holds.
bool StoreSecrets(const std::string& dir, const framework::KestoPlatformSpecificString& secretKey,
                  std::ostream& err) {
    std::filesystem::path path =
        std::filesystem::path(dir) / framework::KestoFrameworkSecrets::kFileName;
    nlohmann::json secrets = nlohmann::json::object();
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        // A secrets file that cannot be read as an object stops the import. Starting from an empty
        // object instead would drop the other secrets it holds.
        std::optional<nlohmann::json> existing = ReadJson(path.string(), err);
        if (!existing)
            return false;
        secrets = *existing;
    }
    // Replaces this one entry for both platforms at once; the other keys of an existing file are
    // carried over.
    secrets["productAnalyticsSecretKey"] = {{"iOS", secretKey.iOS}, {"android", secretKey.android}};
    std::filesystem::create_directories(dir, ec);
    if (!WriteJson(path.string(), secrets, err))
        return false;
    std::filesystem::permissions(
        path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
        std::filesystem::perm_options::replace, ec);
    return true;
}

int ImportKeysCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Arguments a;
    // The sheet is required unless help was asked for, so import-keys --help works without one.
    if (!ParseArguments(args, 1, {"--settings", "--secrets-dir"}, a, err) ||
        (!a.help && a.positional.size() != 1)) {
        err << kImportHelp;
        return KestoTools::kBadUsage;
    }
    if (a.help) {
        out << kImportHelp;
        return KestoTools::kSuccess;
    }
    std::optional<std::string> sheet = ReadText(a.positional[0], err);
    if (!sheet)
        return KestoTools::kBadUsage;
    std::string file = a.settings.value_or(KestoTools::kDefaultSettingsFile);
    auto settings = ReadRecord<framework::KestoFrameworkSettings>(file, err);
    if (!settings)
        return KestoTools::kBadUsage;
    // Taken before the import because ParseFromCsv changes settings in place; afterwards the
    // asset's own value could not be recovered from the record.
    framework::KestoPlatformSpecificString shippedSecret = settings->ProductAnalyticsKeys.SecretKey;
    KestoSettingsKeyImport::Result result = KestoSettingsKeyImport::ParseFromCsv(*settings, *sheet);
    if (!result.imported)
        return KestoTools::kFailed;
    framework::KestoPlatformSpecificString secret = settings->ProductAnalyticsKeys.SecretKey;
    // If the asset holds secret A and the sheet brings B, B goes to the secrets file and the
    // record gets A back, so the asset is written with the other imported keys but without B. A
    // sheet that leaves the secret unchanged does not touch the secrets file.
    if (!(secret == shippedSecret)) {
        // The secret is stored before the asset is written, so a failure here leaves the asset on
        // disk as it was.
        if (!StoreSecrets(SecretsDir(a.secretsDir), secret, err))
            return KestoTools::kBadUsage;
        settings->ProductAnalyticsKeys.SecretKey = shippedSecret;
        out << "The product-analytics secret key was stored in the secrets file.\n";
    }
    if (!WriteJson(file, framework::JsonRecord::ToJson(*settings), err))
        return KestoTools::kBadUsage;
    out << "Keys imported into " << file;
    // Problem lines do not fail the import; the command still returns success and only gives their
    // number.
    if (!result.problems.empty())
        out << " (" << result.problems.size() << " line(s) of the sheet skipped or cut)";
    out << "\n";
    return KestoTools::kSuccess;
}

int LevelsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Arguments a;
    bool parsed = ParseArguments(args, 1, {}, a, err);
    // Help counts only when parsing went through. An unknown option before --help stops the
    // parsing and ends in bad usage.
    if (a.help && parsed) {
        out << kLevelsHelp;
        return KestoTools::kSuccess;
    }
    if (!parsed || a.positional.size() != 2 ||
        (a.positional[0] != "generate" && a.positional[0] != "validate")) {
        err << kLevelsHelp;
        return KestoTools::kBadUsage;
    }
    const std::string& file = a.positional[1];
    auto list = ReadRecord<LevelList>(file, err);
    if (!list)
        return KestoTools::kBadUsage;
    // Validation returns here, so only generate writes the file back.
    if (a.positional[0] == "validate")
        return list->Validate() ? KestoTools::kSuccess : KestoTools::kFailed;
    // ListJson has to run before the record is written: the help text promises the list in the
    // file's own outputJson, and ToJson saves the record as it stands at that moment.
    std::string json = list->ListJson();
    if (!WriteJson(file, framework::JsonRecord::ToJson(*list), err))
        return KestoTools::kBadUsage;
    out << json << "\n";
    return KestoTools::kSuccess;
}

// The level-set file: the set's id, its JSON and its levels.
struct LevelSetFile {
    std::string id;
    std::string levelSetJson;
    std::vector<AuthoredLevel> levels;

    // Ties each JSON key to its member; the table is built once, on the first call. The command
    // rewrites the whole file from this record, so a new member must be listed here to be kept.
    static const framework::JsonFields<LevelSetFile>& Fields() {
        static const framework::JsonFields<LevelSetFile> fields{
            {"id", &LevelSetFile::id},
            {"levelSetJson", &LevelSetFile::levelSetJson},
            {"levels", &LevelSetFile::levels},
        };
        return fields;
    }
};

int LevelSetCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Arguments a;
    bool parsed = ParseArguments(args, 1, {}, a, err);
    if (a.help && parsed) {
        out << kLevelSetHelp;
        return KestoTools::kSuccess;
    }
    if (!parsed || a.positional.size() != 2 ||
        (a.positional[0] != "read" && a.positional[0] != "write")) {
        err << kLevelSetHelp;
        return KestoTools::kBadUsage;
    }
    const std::string& path = a.positional[1];
    auto file = ReadRecord<LevelSetFile>(path, err);
    if (!file)
        return KestoTools::kBadUsage;
    game::LevelSet set;
    set.id = file->id;
    set.levelSetJson = file->levelSetJson;
    for (const AuthoredLevel& level : file->levels)
        set.AddLevel(std::make_shared<AuthoredLevel>(level));
    // Both steps log and keep the set as it was when they cannot do their work.
    bool failed = false;
    // A second listener beside the one in Run: the message is still printed there, while this one
    // only notes that a warning or worse was logged during the step.
    platform::Connection hook =
        platform::Log::OnMessage().Connect([&failed](const platform::LogEntry& entry) {
            failed = failed || entry.level >= platform::LogLevel::Warning;
        });
    // An empty result from serialising counts as a failure even if nothing was logged.
    if (a.positional[0] == "write") {
        if (set.SerializeLevelSet().empty())
            failed = true;
    } else {
        set.DeserializeLevelSet();
    }
    // Disconnected before any return, as the listener holds a reference to the local flag, and so
    // that only messages of the step itself count.
    hook.Disconnect();
    // Reading fails on any warning. Writing fails only if the set also has no levels: with three
    // levels and one warning the file is still written and the command succeeds.
    if (failed && (a.positional[0] == "read" || set.levels.empty()))
        return KestoTools::kFailed;
    file->levelSetJson = set.levelSetJson;
    // Rebuilds the list in the set's order, which is how the order found by a read reaches the
    // file. The cast relies on the set holding only the AuthoredLevel objects added above.
    file->levels.clear();
    for (const auto& level : set.levels)
        file->levels.push_back(*std::static_pointer_cast<AuthoredLevel>(level));
    if (!WriteJson(path, framework::JsonRecord::ToJson(*file), err))
        return KestoTools::kBadUsage;
    out << "Level set " << file->id << " written to " << path << "\n";
    return KestoTools::kSuccess;
}

}  // namespace

// Expects args without the program name, so args[0] is the command. The caller owns both streams,
// and they must stay valid during the call.
int KestoTools::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    platform::Connection hook =
        platform::Log::OnMessage().Connect([&err](const platform::LogEntry& entry) {
            // Debug messages are dropped in any case. The flag is read for each message, so a
            // command can mute just a part of its work.
            if (entry.level == platform::LogLevel::Debug || logMuted)
                return;
            const char* prefix = entry.level == platform::LogLevel::Error     ? "error: "
                                 : entry.level == platform::LogLevel::Warning ? "warning: "
                                                                              : "";
            err << prefix << entry.message << "\n";
        });
    // Starting from bad usage covers the two branches that set no code: no arguments, and an
    // unknown command. Both print the usage to err, while a requested --help prints it to out and
    // succeeds.
    int code = kBadUsage;
    if (args.empty()) {
        err << kUsage;
    } else if (IsHelp(args[0])) {
        out << kUsage;
        code = kSuccess;
    } else if (args[0] == "validate-settings") {
        code = ValidateSettingsCommand(args, out, err);
    } else if (args[0] == "import-keys") {
        code = ImportKeysCommand(args, out, err);
    } else if (args[0] == "levels") {
        code = LevelsCommand(args, out, err);
    } else if (args[0] == "level-set") {
        code = LevelSetCommand(args, out, err);
    } else {
        err << "kesto-tools: unknown command " << args[0] << "\n" << kUsage;
    }
    // The listener refers to err, which belongs to the caller, so it must not outlive this call.
    hook.Disconnect();
    return code;
}

}  // namespace devtools
