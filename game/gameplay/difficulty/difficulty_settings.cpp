/*
 * Maps the JSON keys of the difficulty settings to the struct's members, through one table that is
 * built on the first call and handed out by reference from then on.
 */
#include "game/gameplay/difficulty/difficulty_settings.h"

namespace game {

const framework::JsonFields<DifficultySettings>& DifficultySettings::Fields() {
    using D = DifficultySettings;
    static const framework::JsonFields<D> fields{
        {"speedBase", &D::speedBase},
        {"minSpeed", &D::minSpeed},
        {"maxSpeed", &D::maxSpeed},
        {"requiredWinsForIncrease", &D::requiredWinsForIncrease},
        {"requiredLosesForDecrease", &D::requiredLosesForDecrease},
        {"incrementAmount", &D::incrementAmount},
        {"decrementAmount", &D::decrementAmount},
    };
    return fields;
}

}  // namespace game
