// PLACEHOLDER for the product-analytics SDK's preparation until the analytics layer
// provides it: does nothing with the keys.
#pragma once

#include "framework/contracts/i_product_analytics_preparer.h"
#include "platform/di/deps.h"

namespace framework {

class PlaceholderProductAnalytics final : public IProductAnalyticsPreparer {
  public:
    using Interfaces = platform::TypeList<IProductAnalyticsPreparer>;
    void PrepareProductAnalytics(const KestoFrameworkSettings& /*settings*/) override {}
};

}  // namespace framework
