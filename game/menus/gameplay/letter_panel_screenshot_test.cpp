// A headless frame of the in-run screen with the word panel down and its word complete:
// every tile lit, the panel green and the prize shown, written to PNG and read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "game/gameplay/letters/letter_manager.h"
#include "game/gameplay/letters/letter_panel.h"
#include "game/gameplay/letters/letter_panel_view.h"
#include "game/menus/common/menus_screenshot_fixture.h"
#include "game/testing/fake_skin_source.h"
#include "game/ui/hud/ui_palette.h"
#include "platform/core/game_object.h"
#include "platform/render/pixel_image.h"
#include "platform/storage/preferences.h"

namespace game {
namespace {

namespace palette = ui_palette;
using platform::Color32;

class LetterPanelScreenshotTest : public testing::MenusScreenshotTest {
  protected:
};

TEST_F(LetterPanelScreenshotTest, ACompletedWordOnThePanel) {
    // The player's skin, which the shield offer shows.
    platform::GameObject::Create("Skins")->AddComponent<testing::FakeSkinSource>()->look =
        testing::StarLook();
    Game()->StartGame();
    Settle();
    auto configs = std::make_shared<EndlessLevelConfigs>();
    configs->data.wordList = R"(["KESTO"])";
    platform::Preferences::SetInt("Kesto.DataService.CollectLetterIndex", 4);
    auto* letters = platform::GameObject::Create("Letters")->AddComponent<LetterManager>();
    letters->SetConfigs(configs);
    Step();
    letters->LetterCollected();
    tw.StepSeconds(2.2);  // green, the prize shown, not yet paid
    auto shot = Shot("letter_panel.png");
    ASSERT_TRUE(shot);
    const float y = LetterPanelView::kShownY;
    Expect(*shot, -440, y + 100, palette::kPlay, "the panel turned green");
    // Five tiles of (680 - 4 gaps of 14) / 5 in the row centred at -110: each one's top
    // inside, above its letter.
    const float step = (680 - 4 * 14) / 5.0f + 14;
    for (int k = 0; k < 5; ++k)
        Expect(*shot, -110 + (k - 2) * step, y + 50, {255, 255, 255}, "a lit tile");
    Expect(*shot, -110 + 2.5f * step, y + 50, palette::kPlay,
           "green between the last tile "
           "and the gift");
}

}  // namespace
}  // namespace game
