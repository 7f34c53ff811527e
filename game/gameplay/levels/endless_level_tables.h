// The run configuration's JSON-text tables, read and checked once per configuration: a
// bad entry is dropped with a warning, and a text that is absent or does not parse
// keeps the last good table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/player/level_settings.h"
#include "game/gameplay/combo/combo_settings.h"
#include "game/gameplay/difficulty/difficulty_settings.h"

namespace game {

// The five texts as the record holds them.
struct EndlessLevelTexts {
    std::optional<std::string> levelList;
    std::optional<std::string> combo;
    std::optional<std::string> difficulty;
    std::optional<std::string> prices;
    std::optional<std::string> words;

    bool operator==(const EndlessLevelTexts&) const = default;
};

struct EndlessLevelTables {
    // The texts the tables were read from; a table kept from an earlier configuration
    // carries that configuration's text.
    EndlessLevelTexts texts;
    // The texts the tables were asked to read; a text equal to its entry here is not
    // read again.
    EndlessLevelTexts source;
    std::vector<LevelSettings> levels;
    ::game::ComboSettings combo;
    ::game::DifficultySettings difficulty;
    std::vector<float> prices;
    std::vector<std::string> words;

    // Reads every text that differs from lastGood's source (the others keep lastGood's
    // tables). A text that is absent or unreadable takes the table (and text) of
    // lastGood, or the empty table when there is none; warn false reads quietly.
    static EndlessLevelTables Read(const EndlessLevelTexts& texts,
                                   const EndlessLevelTables* lastGood, bool warn = true);

    // The level list with its bad entries dropped: a target whose length is not 1 to 5,
    // whose type is not 0 or 1, whose health is not 0 to 4 or whose angle or speed is
    // not finite; a batch left without targets by those drops; a level whose levelTarget
    // is below 1 or that the drops left without batches. Each drop is warned with the
    // field and the index.
    static std::vector<LevelSettings> Validated(std::vector<LevelSettings> levels,
                                                bool warn = true);
};

}  // namespace game
