/*
 * Reads the five JSON texts of the gameplay configuration into typed tables, each on its own, so
 * one bad text cannot spoil the others. Read sends every text through ReadTable, which reuses the
 * earlier table if the text is unchanged, otherwise parses it, and falls back to the earlier or an
 * empty table on failure. The level list is read more leniently than the rest: ReadLevels drops
 * entries of the wrong shape or type, then Validated drops those whose values are out of range.
 * Failures are reported as warnings that give the path of the field, unless the caller asks for
 * silence.
 */
#include "game/gameplay/levels/endless_level_tables.h"

#include <cmath>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "framework/config/json_record.h"
#include "game/foundation/player/target_type.h"
#include "game/gameplay/levels/skin_basic_price_settings.h"
#include "platform/core/log.h"
#include "platform/json/json.h"

namespace game {
namespace {

// These names open the path in each warning, and the tests search the log for parts of them.
constexpr std::string_view kLevels = "EndlessLevelConfigsData.levelListSettings";
constexpr std::string_view kCombo = "EndlessLevelConfigsData.comboSettings";
constexpr std::string_view kDifficulty = "EndlessLevelConfigsData.difficultySettings";
constexpr std::string_view kPrices = "EndlessLevelConfigsData.skinBasicPriceSettings";
constexpr std::string_view kWords = "EndlessLevelConfigsData.wordList";

// The flag is off when an old record is read again only to serve as a fallback, so its faults are
// not reported at that point.
void Warn(bool warn, const std::string& message) {
    if (warn)
        platform::Log::Warning(message);
}

// The parsed text, or nothing with the reason: absent, empty and JSON null count as
// absent, since a table the game needs must come with the configuration.
std::optional<nlohmann::json> ParseText(const std::optional<std::string>& text, std::string& why) {
    if (!text || text->empty()) {
        why = "is not set";
        return std::nullopt;
    }
    platform::JsonParseResult parsed = platform::Json::Parse(*text);
    if (!parsed) {
        why = fmt::format("is not valid JSON ({})", parsed.error);
        return std::nullopt;
    }
    if (parsed.value.is_null()) {
        why = "is null";
        return std::nullopt;
    }
    return std::move(parsed.value);
}

// Reads the level list entry by entry, so one wrong-typed value drops only its entry.
std::optional<std::vector<LevelSettings>> ReadLevels(const nlohmann::json& value, bool warn,
                                                     std::string& why) {
    // The one fault that rejects the whole list and so brings back the last good table; inside the
    // array, faults cost only the entry concerned.
    if (!value.is_array()) {
        why = fmt::format("is not an array of levels ({})", value.type_name());
        return std::nullopt;
    }
    std::vector<LevelSettings> levels;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::string levelPath = fmt::format("{}[{}]", kLevels, i);
        const nlohmann::json& entry = value[i];
        std::string error;
        if (!entry.is_object()) {
            Warn(warn, fmt::format("{} is not a level object; level dropped", levelPath));
            continue;
        }
        // The batches are cut from a copy and walked by hand below. Read together with the other
        // members, a single bad target would fail the whole level.
        nlohmann::json header = entry;
        header.erase("batches");
        LevelSettings level;
        if (!LevelSettings::Fields().ReadMembers(header, level, levelPath, error)) {
            Warn(warn, fmt::format("{}; level dropped", error));
            continue;
        }
        auto batches = entry.find("batches");
        // A level may leave the key out, but a value of another type, null included, costs the
        // level.
        if (batches != entry.end() && !batches->is_array()) {
            Warn(warn, fmt::format("{}.batches is not an array; level dropped", levelPath));
            continue;
        }
        if (batches != entry.end()) {
            for (std::size_t b = 0; b < batches->size(); ++b) {
                const std::string batchPath = fmt::format("{}.batches[{}]", levelPath, b);
                const nlohmann::json& batchJson = (*batches)[b];
                // Anything but an object gets the end iterator here and is rejected by the first
                // half of the next test. An object without targets passes as an empty batch, which
                // Validated drops later.
                auto targets = batchJson.is_object() ? batchJson.find("targets") : batchJson.end();
                if (!batchJson.is_object() ||
                    (targets != batchJson.end() && !targets->is_array())) {
                    Warn(warn,
                         fmt::format("{} is not a batch of targets; batch dropped", batchPath));
                    continue;
                }
                BatchData batch;
                if (targets != batchJson.end()) {
                    for (std::size_t t = 0; t < targets->size(); ++t) {
                        const std::string targetPath = fmt::format("{}.targets[{}]", batchPath, t);
                        TargetData target;
                        // Checks only that the members can be read as their types; ranges are left
                        // to Validated.
                        if (!framework::JsonCodec<TargetData>::Read((*targets)[t], target,
                                                                    targetPath, error)) {
                            Warn(warn, fmt::format("{}; target dropped", error));
                            continue;
                        }
                        batch.targets.push_back(target);
                    }
                }
                level.batches.push_back(std::move(batch));
            }
        }
        levels.push_back(std::move(level));
    }
    // A list whose entries were all dropped returns empty, not as a failure, so it replaces the
    // earlier levels instead of keeping them.
    return levels;
}

// All or nothing, unlike the level list: one member that cannot be read fails the whole record,
// and the caller falls back to another table.
template <class T>
std::optional<T> ReadRecord(const nlohmann::json& value, std::string_view field, std::string& why) {
    T record{};
    std::string error;
    if (!framework::JsonCodec<T>::Read(value, record, field, error)) {
        why = fmt::format("is unreadable ({})", error);
        return std::nullopt;
    }
    return record;
}

// One table: its text read, or the last good one kept with a warning.
template <class T, class Reader>
void ReadTable(const std::optional<std::string>& text, std::string_view field, bool warn,
               Reader read, T& out, std::optional<std::string>& outText, const T* lastGood,
               const std::optional<std::string>* lastGoodText,
               const std::optional<std::string>* lastSource) {
    // The comparison is with the text as it last came, which may itself have failed; the same bad
    // text then yields the kept table again without a second warning. When one text changes, the
    // other four normally leave here unparsed. The three lastGood pointers are set or null
    // together, so testing one covers them all.
    if (lastGood && *lastSource == text) {
        out = *lastGood;
        outText = *lastGoodText;
        return;
    }
    std::string why;
    std::optional<T> value;
    // Both the parsing and the reader leave the value unset on failure and give their reason in
    // why, so one branch below can report either.
    if (std::optional<nlohmann::json> json = ParseText(text, why))
        value = read(*json, why);
    if (value) {
        out = std::move(*value);
        // The new text is recorded as the one in use even if some of its entries were dropped.
        outText = text;
        return;
    }
    if (lastGood) {
        Warn(warn, fmt::format("{} {}; keeping the last good table", field, why));
        out = *lastGood;
        // Table and text are kept as a pair; AdoptTables copies this text back into the record.
        outText = *lastGoodText;
    } else {
        Warn(warn, fmt::format("{} {}; using an empty table", field, why));
        out = T{};
        // With nothing to fall back on, the failed text stays, so the record's field remains as it
        // came.
        outText = text;
    }
}

// Stops at the first broken rule, so a target with several faults gives one warning. The helper
// returns false to let each check warn and reject in a single statement.
bool TargetIsValid(const TargetData& t, const std::string& path, bool warn) {
    auto drop = [&](std::string_view field, const std::string& value, std::string_view rule) {
        Warn(warn,
             fmt::format("{}.{} is {} (must be {}); target dropped", path, field, value, rule));
        return false;
    };
    // Both ends are allowed: 1 and 5 pass, 0 and 6 do not.
    if (t.length < 1 || t.length > 5)
        return drop("length", std::to_string(t.length), "1 to 5");
    if (t.type != static_cast<int>(TargetType::Standard) &&
        t.type != static_cast<int>(TargetType::Breakable))
        return drop("type", std::to_string(t.type), "0 or 1");
    if (t.health < 0 || t.health > 4)
        return drop("health", std::to_string(t.health), "0 to 4");
    // NaN compares false with everything, so a range test like the ones above would let it
    // through; infinity is refused here too.
    if (!std::isfinite(t.angle))
        return drop("angle", fmt::format("{}", t.angle), "finite");
    if (!std::isfinite(t.speed))
        return drop("speed", fmt::format("{}", t.speed), "finite");
    return true;
}

}  // namespace

// Works from the inside out: targets first, then batches left empty, then levels left without
// batches. The list is taken by value because the surviving levels are moved out of it, in their
// original order.
std::vector<LevelSettings> EndlessLevelTables::Validated(std::vector<LevelSettings> levels,
                                                         bool warn) {
    std::vector<LevelSettings> kept;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        LevelSettings& level = levels[i];
        const std::string levelPath = fmt::format("{}[{}]", kLevels, i);
        if (level.levelTarget < 1) {
            Warn(warn, fmt::format("{}.levelTarget is {} (must be at least 1); level dropped",
                                   levelPath, level.levelTarget));
            continue;
        }
        std::vector<BatchData> batches;
        for (std::size_t b = 0; b < level.batches.size(); ++b) {
            const std::string batchPath = fmt::format("{}.batches[{}]", levelPath, b);
            BatchData batch;
            for (std::size_t t = 0; t < level.batches[b].targets.size(); ++t) {
                const TargetData& target = level.batches[b].targets[t];
                if (TargetIsValid(target, fmt::format("{}.targets[{}]", batchPath, t), warn))
                    batch.targets.push_back(target);
            }
            if (batch.targets.empty()) {
                Warn(warn, fmt::format("{} has no valid targets; batch dropped", batchPath));
                continue;
            }
            batches.push_back(std::move(batch));
        }
        // Tells a level that never had batches, which is kept, from one that lost them all. This
        // needs the original list, so it must come before the assignment below.
        if (batches.empty() && !level.batches.empty()) {
            Warn(warn, fmt::format("{} has no valid batches; level dropped", levelPath));
            continue;
        }
        level.batches = std::move(batches);
        kept.push_back(std::move(level));
    }
    return kept;
}

EndlessLevelTables EndlessLevelTables::Read(const EndlessLevelTexts& texts,
                                            const EndlessLevelTables* lastGood, bool warn) {
    EndlessLevelTables tables;
    // Records the texts as they came, bad ones included. Tables() compares against this, so a bad
    // text is read and reported once instead of at every access.
    tables.source = texts;
    const EndlessLevelTables* g = lastGood;
    ReadTable(
        texts.levelList, kLevels, warn,
        [warn](const nlohmann::json& json, std::string& why) {
            // Two passes, types and then values. If the first fails, the empty result and its
            // reason go straight back to ReadTable.
            std::optional<std::vector<LevelSettings>> levels = ReadLevels(json, warn, why);
            if (levels)
                levels = Validated(std::move(*levels), warn);
            return levels;
        },
        tables.levels, tables.texts.levelList, g ? &g->levels : nullptr,
        g ? &g->texts.levelList : nullptr, g ? &g->source.levelList : nullptr);
    ReadTable(
        texts.combo, kCombo, warn,
        [](const nlohmann::json& json, std::string& why) {
            return ReadRecord<ComboSettings>(json, kCombo, why);
        },
        tables.combo, tables.texts.combo, g ? &g->combo : nullptr, g ? &g->texts.combo : nullptr,
        g ? &g->source.combo : nullptr);
    ReadTable(
        texts.difficulty, kDifficulty, warn,
        [](const nlohmann::json& json, std::string& why) {
            return ReadRecord<DifficultySettings>(json, kDifficulty, why);
        },
        tables.difficulty, tables.texts.difficulty, g ? &g->difficulty : nullptr,
        g ? &g->texts.difficulty : nullptr, g ? &g->source.difficulty : nullptr);
    ReadTable(
        texts.prices, kPrices, warn,
        [](const nlohmann::json& json, std::string& why) -> std::optional<std::vector<float>> {
            // The text wraps the list in an object, and only the list is kept: {"prices":[100]}
            // gives a table with the single price 100.
            std::optional<SkinBasicPriceSettings> prices =
                ReadRecord<SkinBasicPriceSettings>(json, kPrices, why);
            if (!prices)
                return std::nullopt;
            return std::move(prices->prices);
        },
        tables.prices, tables.texts.prices, g ? &g->prices : nullptr,
        g ? &g->texts.prices : nullptr, g ? &g->source.prices : nullptr);
    ReadTable(
        texts.words, kWords, warn,
        [](const nlohmann::json& json, std::string& why) {
            // The words are a bare JSON array, so the list is read directly as the record, and one
            // entry that is not a string fails all of it.
            return ReadRecord<std::vector<std::string>>(json, kWords, why);
        },
        tables.words, tables.texts.words, g ? &g->words : nullptr, g ? &g->texts.words : nullptr,
        g ? &g->source.words : nullptr);
    return tables;
}

}  // namespace game
