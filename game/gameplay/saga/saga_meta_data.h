// One feature's unlock tile: the 0-based level number from which the feature is open
// (-1: from the start) and the icon the level road shows there while it is locked.
#pragma once

#include <string>

namespace game {

struct SagaMetaData {
    std::string tileID;
    int tileIndex = 0;
    std::string tileSprite;
};

}  // namespace game
