/*
 * Writes a leaderboard row's values into its labels and flag, skipping parts the template left
 * unset, and keeps the rank so that it can be shifted later without the other values.
 */
#include "game/meta/meta_ui/leaderboard_element_handler.h"

#include "game/meta/meta_ui/flag_image.h"
#include "platform/ui/text.h"

namespace game {

void LeaderboardElementHandler::AssignData(int rankValue, const std::string& name,
                                           const FlagLook& image, int score) {
    rank = rankValue;
    if (platform::Text* t = rankText.Get())
        t->SetText(std::to_string(rank));
    if (platform::Text* t = nameText.Get())
        t->SetText(name);
    if (platform::Text* t = scoreText.Get())
        t->SetText(score < 0 ? std::string() : std::to_string(score));
    if (!image.IsEmpty())
        if (FlagImage* f = flag.Get())
            f->Show(image);
}

void LeaderboardElementHandler::IncreaseRank(int amount) {
    // The amount may be negative: rank 3 with -2 becomes 1. No limit is applied.
    rank += amount;
    if (platform::Text* t = rankText.Get())
        t->SetText(std::to_string(rank));
}

}  // namespace game
