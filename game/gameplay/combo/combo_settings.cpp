/*
 * Ties the four rates to JSON keys spelled like the fields, in a table built on the first call and
 * shared afterwards. Renaming a key changes which config entry is read.
 */
#include "game/gameplay/combo/combo_settings.h"

namespace game {

const framework::JsonFields<ComboSettings>& ComboSettings::Fields() {
    using C = ComboSettings;
    static const framework::JsonFields<C> fields{
        {"increaseValue_Normal_PerClick", &C::increaseValue_Normal_PerClick},
        {"increaseValue_Fever_PerClick", &C::increaseValue_Fever_PerClick},
        {"reduceValue_Normal_PerSecond", &C::reduceValue_Normal_PerSecond},
        {"reduceValue_Fever_PerSecond", &C::reduceValue_Fever_PerSecond},
    };
    return fields;
}

}  // namespace game
