// What a winning free spin pays: gems or a shield for the next run.
#pragma once

namespace game {

enum class PrizeType {
    Kesto = 0,  // gems
    Shield = 1,
};

}  // namespace game
