// Hands the product-analytics SDK its keys and switches from the settings asset; the
// start-up runner calls it once per start-up, before the config records and the steps.
#pragma once

namespace framework {

class KestoFrameworkSettings;

class IProductAnalyticsPreparer {
  public:
    virtual ~IProductAnalyticsPreparer() = default;
    virtual void PrepareProductAnalytics(const KestoFrameworkSettings& settings) = 0;
};

}  // namespace framework
