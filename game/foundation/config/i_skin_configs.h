// The skin economy's remote values, found among the injected records (the gameplay's
// endless record implements it).
#pragma once

#include <vector>

namespace game {

class ISkinConfigs {
  public:
    virtual ~ISkinConfigs() = default;
    // Gem price of the shop's random gem unlock.
    virtual int SkinGemCost() const = 0;
    // Total score per score skin; 0 or less: no score skins are earned.
    virtual int ScoreToUnlockSkin() const = 0;
    virtual bool IsScoreUnlockEnabled() const = 0;
    // Gem prices of the first catalogue records, in order; empty when the configuration
    // has no readable list (the authored prices stay).
    virtual std::vector<float> SkinBasicPrices() const = 0;
};

}  // namespace game
