// The product-analytics SDK's keys per platform. The secret key is a secret: the shipped
// asset leaves it empty and the running game takes it from outside the repository.
#pragma once

#include "framework/config/json_record.h"
#include "framework/config/kesto_platform_specific_string.h"

namespace framework {

struct ProductAnalyticsKeys {
    KestoPlatformSpecificString GameKey;
    KestoPlatformSpecificString SecretKey;

    static const JsonFields<ProductAnalyticsKeys>& Fields() {
        static const JsonFields<ProductAnalyticsKeys> fields{
            {"GameKey", &ProductAnalyticsKeys::GameKey},
            {"SecretKey", &ProductAnalyticsKeys::SecretKey},
        };
        return fields;
    }
};

}  // namespace framework
