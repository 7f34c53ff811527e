/*
 * Turns the rows of a key sheet into framework settings. ParseFromCsv parses the sheet once and
 * hands the same rows to three steps, which pick rows by substring tests on Type and Data and
 * write straight into the settings passed in. Single keys and ad units go through TakePair; the
 * event lists are built by ParseEvents and replaced whole, taking over the old indexes by
 * position. The steps work with pointers into the rows, so the rows must not change while a step
 * runs.
 */
#include "devtools/keys/kesto_settings_key_import.h"

#include <functional>
#include <map>

#include "devtools/keys/kesto_csv_parser.h"
#include "platform/core/log.h"

namespace devtools {
namespace {

using framework::KestoPlatformSpecificString;
using platform::RuntimePlatform;

bool Contains(const std::string& text, std::string_view word) {
    return text.find(word) != std::string::npos;
}

std::string Trim(const std::string& text) {
    const char* space = " \t\r\n\v\f";
    std::size_t first = text.find_first_not_of(space);
    // Blank text has to leave here: with first at npos, substr would throw.
    if (first == std::string::npos)
        return {};
    // For " sdk ", first is 1 and the last kept character is at 3, so the length is 3 - 1 + 1 = 3.
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Returns a pointer into rows, valid while that vector lives unchanged, or null when no row passes
// both tests.
const GameKeysData* First(const std::vector<GameKeysData>& rows, RuntimePlatform platform,
                          const std::function<bool(const GameKeysData&)>& matches) {
    for (const GameKeysData& row : rows)
        if (row.Platform == platform && matches(row))
            return &row;
    return nullptr;
}

// Fills both sides from the first matching row of each platform; a sheet without any
// matching row leaves the pair as it is.
void TakePair(KestoPlatformSpecificString& pair, const std::vector<GameKeysData>& rows,
              const std::function<bool(const GameKeysData&)>& matches, bool trim) {
    const GameKeysData* ios = First(rows, RuntimePlatform::IPhonePlayer, matches);
    const GameKeysData* android = First(rows, RuntimePlatform::Android, matches);
    if (!ios && !android)
        return;
    // A platform without a row yields an empty string, so one matching row is enough to overwrite
    // both sides: with an iOS row "i" alone, the pair ("x", "y") becomes ("i", "").
    auto value = [trim](const GameKeysData* row) {
        if (!row)
            return std::string();
        return trim ? Trim(row->Value) : row->Value;
    };
    pair = KestoPlatformSpecificString(value(ios), value(android));
}

}  // namespace

KestoSettingsKeyImport::Result KestoSettingsKeyImport::ParseFromCsv(
    framework::KestoFrameworkSettings& settings, const std::optional<std::string_view>& csvFile) {
    KestoCsvParser parser;
    Rows rows = parser.Parse(csvFile);
    Result result;
    // Copied before the empty check, so a failed import still reports its bad lines.
    result.problems = parser.Problems();
    if (rows.empty()) {
        platform::Log::Error("[KestoFramework] Csv parse result is empty!");
        return result;
    }
    platform::Log::Info("[KestoFramework] Csv parse is successful!");
    ParseAdNetworkAppId(settings, rows);
    ParseAnalytics(settings, rows);
    ParseMediationKeys(settings, rows);
    result.imported = true;
    return result;
}

void KestoSettingsKeyImport::ParseAdNetworkAppId(framework::KestoFrameworkSettings& settings,
                                                 const Rows& rows) {
    // Trimming is off here, so spaces around the id survive, unlike in the other pairs.
    TakePair(
        settings.AdNetworkAppIdentifier, rows,
        [](const GameKeysData& row) { return Contains(row.Type, kAdNetworkWord); }, false);
}

void KestoSettingsKeyImport::ParseAnalytics(framework::KestoFrameworkSettings& settings,
                                            const Rows& rows) {
    // The label is captured as a view, so the text behind it must outlive the predicate, as the
    // class constants do.
    auto keyRow = [](std::string_view label) {
        return [label](const GameKeysData& row) {
            return Contains(row.Type, kProductAnalyticsWord) && Contains(row.Data, label);
        };
    };
    TakePair(settings.ProductAnalyticsKeys.GameKey, rows, keyRow(kGameKeyLabel), true);
    TakePair(settings.ProductAnalyticsKeys.SecretKey, rows, keyRow(kSecretKeyLabel), true);
    SetDayIndexEvents(settings, rows);
    SetReachLevelEvents(settings, rows);
}

std::vector<KestoPlatformSpecificString> KestoSettingsKeyImport::ParseEvents(
    const Rows& rows, std::string_view eventPrefix) {
    // The map sorts its keys, so this list remembers the order in which the Data values first
    // appear in the sheet.
    std::vector<std::string> order;
    std::map<std::string, std::pair<const GameKeysData*, const GameKeysData*>> groups;
    for (const GameKeysData& row : rows) {
        if (!Contains(row.Type, kAttributionWord) || !row.Data.starts_with(eventPrefix))
            continue;
        // A Data value already seen keeps its group, and added is then false, so it enters the
        // order once.
        auto [it, added] = groups.try_emplace(row.Data, nullptr, nullptr);
        if (added)
            order.push_back(row.Data);
        // Rows of a platform other than Android land on the first side, the iOS one.
        auto& side =
            row.Platform == RuntimePlatform::Android ? it->second.second : it->second.first;
        // The first row per side wins; later duplicates are dropped.
        if (!side)
            side = &row;
    }
    std::vector<KestoPlatformSpecificString> events;
    for (const std::string& data : order) {
        auto [ios, android] = groups[data];
        events.emplace_back(ios ? ios->Value : std::string(),
                            android ? android->Value : std::string());
    }
    return events;
}

void KestoSettingsKeyImport::SetDayIndexEvents(framework::KestoFrameworkSettings& settings,
                                               const Rows& rows) {
    std::vector<framework::ReachDayEvent> events;
    for (KestoPlatformSpecificString& id : ParseEvents(rows, kDayEventPrefix)) {
        framework::ReachDayEvent event;
        event.SetEventId(std::move(id));
        events.push_back(std::move(event));
    }
    // The sheet carries no indexes, so they come from the old list by position. This must run
    // before the move below replaces that list.
    for (std::size_t i = 0; i < events.size() && i < settings.ReachDayEvents.size(); ++i)
        events[i].SetDayIndex(settings.ReachDayEvents[i].DayIndex());
    settings.ReachDayEvents = std::move(events);
}

void KestoSettingsKeyImport::SetReachLevelEvents(framework::KestoFrameworkSettings& settings,
                                                 const Rows& rows) {
    std::vector<framework::ReachLevelEvent> events;
    for (KestoPlatformSpecificString& id : ParseEvents(rows, kLevelEventPrefix)) {
        framework::ReachLevelEvent event;
        event.SetEventId(std::move(id));
        events.push_back(std::move(event));
    }
    // Old indexes 5 and 10 with three new ids give 5, 10 and the default of a new event; with
    // fewer new ids the surplus old indexes are dropped.
    for (std::size_t i = 0; i < events.size() && i < settings.ReachLevelEvents.size(); ++i)
        events[i].SetLevelIndex(settings.ReachLevelEvents[i].LevelIndex());
    settings.ReachLevelEvents = std::move(events);
}

void KestoSettingsKeyImport::ParseMediationKeys(framework::KestoFrameworkSettings& settings,
                                                const Rows& rows) {
    // The SDK key is one string for both platforms, so the first match counts whatever its
    // platform. "MediationAds" also contains "Mediation", which leaves the Data label to tell the
    // key row from ad unit rows.
    for (const GameKeysData& row : rows) {
        if (Contains(row.Type, kMediationWord) && Contains(row.Data, kSdkKeyLabel)) {
            settings.mediationSdkKey = Trim(row.Value);
            break;
        }
    }
    auto unitRow = [](std::string_view kind) {
        return [kind](const GameKeysData& row) {
            return Contains(row.Type, kMediationAdsWord) && Contains(row.Data, kind);
        };
    };
    framework::AdUnitDetails& units = settings.mediationAdUnits;
    TakePair(units.BannerAdUnit, rows, unitRow("Banner"), true);
    TakePair(units.InterstitialAdUnit, rows, unitRow("Interstitial"), true);
    TakePair(units.RewardedVideoAdUnit, rows, unitRow("Rewarded"), true);
    TakePair(units.AppOpenAdUnit, rows, unitRow("AppOpen"), true);
}

}  // namespace devtools
