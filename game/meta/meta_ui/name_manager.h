// Made-up rivals for the leaderboard: a random country, one of its name lists and a name,
// cased at random. The last manager created serves the static calls; its countries are
// checked when it starts, and a country without names borrows the rest of the world's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/meta/meta_ui/actor_data.h"
#include "game/meta/meta_ui/country.h"
#include "platform/core/component.h"

namespace game {

class NameManager final : public platform::Component {
  public:
    static constexpr const char* kFallbackName = "Player";

    // --- set by the template, before the manager starts ---
    std::vector<Country> countries;
    Country restOfWorld;

    // The authored countries and the rest-of-world entry.
    static std::vector<Country> AuthoredCountries();
    static Country AuthoredRestOfWorld();

    static NameManager* Instance();
    static ActorData GetActorData();
    // r <= 0.3 as it is, <= 0.6 upper case, <= 0.9 lower case, else alternating.
    static std::string RandomizeCases(std::string_view name);
    // Even positions (from 0) lower case, odd ones upper case: player gives pLaYeR.
    static std::string AlternateCases(std::string_view name);
    static FlagLook GetFlagByCountryCode(std::string_view countryCode);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Validate();
};

}  // namespace game
