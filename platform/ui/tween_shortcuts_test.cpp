/*
 * Runs tween shortcuts against real UI objects and compares the values at known moments. Time
 * advances only through Step, a tenth of a second each, so with linear easing the expected values
 * follow from simple fractions of the duration.
 */
#include "platform/ui/tween_shortcuts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/objects.h"
#include "platform/ui/ui_test_fixture.h"

namespace platform {
namespace {

class TweenShortcutsTest : public testing::UiTest {
  protected:
    void SetUp() override { tw.SetFixedDelta(0.1f); }
};

TEST_F(TweenShortcutsTest, FadesAndColoursReachTheirEnds) {
    Canvas* canvas = MakeCanvas();
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    Image* icon = MakeGraphic<Image>("icon", canvas->transform(), {0, 0}, {100, 100});
    icon->SetFillAmount(0);
    TweenAlpha(group, 0, 0.5f).SetEase(Ease::Linear);
    TweenColor(icon, Color{1, 0, 0, 0.5f}, 1).SetEase(Ease::Linear);
    TweenFillAmount(icon, 0.8f, 1).SetEase(Ease::Linear);
    // Five steps are 0.5 seconds: the group's fade is complete, while the one-second tweens are
    // halfway. Green goes from 1 to 0 and reads 0.5; the fill goes from 0 to 0.8 and reads 0.4.
    Step(5);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_NEAR(icon->color().g, 0.5f, 1e-4f);
    EXPECT_NEAR(icon->fillAmount(), 0.4f, 1e-4f);
    Step(5);
    EXPECT_EQ(icon->color(), (Color{1, 0, 0, 0.5f}));
    EXPECT_FLOAT_EQ(icon->fillAmount(), 0.8f);
}

TEST_F(TweenShortcutsTest, RectSizeSnapsToWholeNumbersWhenAsked) {
    Canvas* canvas = MakeCanvas();
    Graphic* drawer = MakeGraphic("drawer", canvas->transform(), {0, 0}, {100, 40});
    auto* rect = RectTransform::Of(drawer->gameObject());
    TweenSize(rect, {333, 40}, 0.7f, true).SetEase(Ease::InOutSine);
    Graphic* free = MakeGraphic("free", canvas->transform(), {0, 0}, {100, 40});
    auto* freeRect = RectTransform::Of(free->gameObject());
    TweenSize(freeRect, {333, 40}, 0.7f).SetEase(Ease::InOutSine);
    // The unsnapped twin is the control: it must show a fraction at least once, or the rounding
    // check on the other would prove nothing.
    bool fractional = false;
    // Seven steps of 0.1 cover the whole 0.7 seconds, so the snapped size must have arrived.
    for (int i = 0; i < 7; ++i) {
        Step();
        EXPECT_EQ(rect->sizeDelta().x, std::round(rect->sizeDelta().x));
        fractional = fractional || freeRect->sizeDelta().x != std::round(freeRect->sizeDelta().x);
    }
    EXPECT_TRUE(fractional);
    EXPECT_EQ(rect->sizeDelta(), (Vector2{333, 40}));
}

TEST_F(TweenShortcutsTest, MaterialFloatsTweenByNameAndKillByMaterial) {
    auto shine = std::make_shared<Material>("Shine", ShaderKind::Shine);
    shine->SetFloat("_ShineLocation", 0);
    Tweens::NewSequence()
        .Append(TweenMaterialFloat(shine, "_ShineLocation", 1, 1).SetEase(Ease::Linear))
        .SetLoops(-1)
        .SetId(shine.get());
    Step(5);
    EXPECT_NEAR(shine->GetFloat("_ShineLocation"), 0.5f, 1e-4f);
    // The inner tween carries the same id as the sequence, yet the count is 1: a nested tween is
    // not counted apart from its sequence.
    EXPECT_EQ(Tweens::Kill(shine.get()), 1);
    // Further steps show that the value stays where the kill left it.
    Step(2);
    EXPECT_NEAR(shine->GetFloat("_ShineLocation"), 0.5f, 1e-4f);
}

TEST_F(TweenShortcutsTest, TextSpacingAndColourTween) {
    Canvas* canvas = MakeCanvas();
    Text* label = MakeGraphic<Text>("label", canvas->transform(), {0, 0}, {300, 100});
    TweenCharacterSpacing(label, 20, 1).SetEase(Ease::Linear);
    TweenAlpha(label, 0, 1).SetEase(Ease::Linear);
    // Halfway, spacing from 0 to 20 is 10 and alpha from 1 to 0 is 0.5.
    Step(5);
    EXPECT_NEAR(label->characterSpacing(), 10, 1e-3f);
    EXPECT_NEAR(label->alpha(), 0.5f, 1e-4f);
}

TEST_F(TweenShortcutsTest, ADestroyedGraphicEndsItsTween) {
    Canvas* canvas = MakeCanvas();
    Graphic* icon = MakeGraphic("icon", canvas->transform(), {0, 0}, {100, 100});
    Tween t = TweenAlpha(icon, 0, 1);
    Step(2);
    Destroy(icon->gameObject());
    // Only five of the ten steps the tween needs have run, so it is inactive because its graphic
    // was destroyed, not because it finished.
    Step(3);
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
}  // namespace platform
