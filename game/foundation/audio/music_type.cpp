/*
 * Builds the table of music names once, on the first call, and returns that same table from then
 * on.
 */
#include "game/foundation/audio/music_type.h"

#include <string>

namespace game {

const std::vector<TypeConstant>& MusicType::Entries() {
    static const std::vector<TypeConstant> kEntries = {
        {"Common/" + std::string(Common::Menu), std::string(Common::Menu)},
        {"Common/" + std::string(Common::GamePlay), std::string(Common::GamePlay)},
    };
    return kEntries;
}

}  // namespace game
