/*
 * Ties the JSON key "prices" to the price list, in one table built on first use.
 */
#include "game/gameplay/levels/skin_basic_price_settings.h"

namespace game {

const framework::JsonFields<SkinBasicPriceSettings>& SkinBasicPriceSettings::Fields() {
    static const framework::JsonFields<SkinBasicPriceSettings> fields{
        {"prices", &SkinBasicPriceSettings::prices}};
    return fields;
}

}  // namespace game
