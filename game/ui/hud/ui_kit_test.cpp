#include "game/ui/hud/ui_kit.h"

#include <gtest/gtest.h>

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/ui/buttons/base_button.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/testing/test_world.h"
#include "platform/ui/button.h"

namespace game {
namespace {

class UiKitButtonTest : public platform::testing::WorldTest {};

// A disabled button tints its raised face, whether it was built in one go by a view (whose
// Awake calls wait for the whole tree) or on its own.
TEST_F(UiKitButtonTest, TheButtonTintsItsRaisedFaceAlsoWhenBuiltInsideAView) {
    for (bool insideAView : {true, false}) {
        if (insideAView)
            world().BeginConstruction();
        platform::GameObject* canvas = scene_view::ScreenCanvas("Menu", 10);
        auto* button =
            ui_kit::LabelButton<BaseButton>(canvas->transform(), "Play", {0, 0}, {400, 160},
                                            {80, 200, 120}, {40, 120, 60}, "Play", 60);
        if (insideAView)
            world().EndConstruction();
        Step();
        platform::Image* raised =
            button->transform()->GetChild(0)->gameObject()->GetComponent<platform::Image>();
        ASSERT_NE(button->UiButton(), nullptr) << insideAView;
        EXPECT_EQ(button->UiButton()->targetGraphic(), raised) << insideAView;
    }
}

}  // namespace
}  // namespace game
