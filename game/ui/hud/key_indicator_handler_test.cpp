/*
 * Checks the key row on three slots in a test world: the plain count lights slots from the left,
 * and a refill follows the stagger. Time moves forward by hand, so the expected scales come from
 * kStagger and kPopSeconds.
 */
#include "game/ui/hud/key_indicator_handler.h"

#include <gtest/gtest.h>

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/ui/hud/ui_kit.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/testing/test_world.h"

namespace game {
namespace {

class KeyIndicatorTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        platform::GameObject* canvas = scene_view::ScreenCanvas("Menu", 10);
        keys = canvas->AddComponent<KeyIndicatorHandler>();
        for (int k = 0; k < 3; ++k)
            keys->keyImages.emplace_back(
                ui_kit::Icon(canvas->transform(), "Key", "key", {k * 120.0f, 0}, {100, 100}, {}));
    }
    float Scale(int k) { return keys->keyImages[k]->transform()->localScale().x; }
    KeyIndicatorHandler* keys = nullptr;
};

TEST_F(KeyIndicatorTest, TheHeldKeysAreLitFromTheFirstSlot) {
    keys->SetKeyCount(2, false);
    EXPECT_TRUE(keys->IsLit(0));
    EXPECT_TRUE(keys->IsLit(1));
    EXPECT_FALSE(keys->IsLit(2));
    keys->SetKeyCount(0, false);
    EXPECT_FALSE(keys->IsLit(0));
}

TEST_F(KeyIndicatorTest, ARefillPopsTheSlotsInOneAfterAnother) {
    keys->SetKeyCount(3, true);
    Step();
    // The wide tolerance allows for the part of the pop that the first step has already played.
    EXPECT_NEAR(Scale(0), 0, 0.3) << "the first starts at once";
    // The first pop lasts 0.25 s, so 0.35 s is past its end.
    tw.StepSeconds(0.35);
    EXPECT_NEAR(Scale(0), 1, 1e-3);
    EXPECT_NEAR(Scale(2), 0, 1e-3) << "the third waits 0.4 s";
    // The third slot ends at 0.4 + 0.25 = 0.65 s, just before this point.
    tw.StepSeconds(0.35);  // 0.7 s
    EXPECT_NEAR(Scale(2), 1, 1e-3);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(keys->IsLit(k));
}

}  // namespace
}  // namespace game
