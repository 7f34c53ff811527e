/*
 * Ties the JSON names of an authored level to members inherited from its base, in a table built on
 * first use.
 */
#include "devtools/levels/authored_level.h"

namespace devtools {

const framework::JsonFields<AuthoredLevel>& AuthoredLevel::Fields() {
    static const framework::JsonFields<AuthoredLevel> fields{
        {"id", &AuthoredLevel::id},
        {"canRepeat", &AuthoredLevel::canRepeat},
        {"headerText", &AuthoredLevel::headerText},
    };
    return fields;
}

}  // namespace devtools
