// One row of the simulated leaderboard: rank, name, flag and score.
#pragma once

#include <string>

#include "game/meta/meta_ui/flag_look.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game {

class FlagImage;

class LeaderboardElementHandler final : public platform::Component {
  public:
    // --- set by the template ---
    platform::Ref<platform::Text> rankText;
    platform::Ref<platform::Text> scoreText;
    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Image> bg;
    platform::Ref<FlagImage> flag;

    // A score below 0 shows no score; an empty flag keeps the one shown.
    void AssignData(int rank, const std::string& name, const FlagLook& image, int score);
    void IncreaseRank(int amount);
    int Rank() const { return rank; }

  private:
    int rank = 0;
};

}  // namespace game
