/*
 * Checks how a loading panel takes the loading sprite and colour of the shared settings. Each case
 * writes the settings first and only then builds a new panel, because the panel copies them to its
 * images in OnEnable and does not look at them again later.
 */
#include "game/ui/panels/loading_panel.h"

#include <gtest/gtest.h>

#include "game/foundation/services/kesto.h"
#include "game/ui/panels/panel_test_fixture.h"
#include "platform/render/sprite.h"

namespace game {
namespace {

using testing::PanelTest;

TEST_F(PanelTest, LoadingPanelTakesTheSettingsColourWithOrWithoutASprite) {
    const platform::Color tint{0.2f, 0.4f, 0.6f, 0.8f};
    struct {
        const char* sprite;  // the settings' loading sprite, or empty
        const char* expected;
    } cases[] = {{"circle", "circle"}, {"", "square"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.sprite ? c.sprite : "no sprite named");
        Kesto::Settings()->loadingSprite = c.sprite;
        Kesto::Settings()->loadingColor = tint;
        MaskFadePanelExtension* mask = nullptr;
        LoadingPanel* panel =
            MakePanel<LoadingPanel>("Loading", false, nullptr, [&](LoadingPanel* p) {
                mask = AddMask(p);
                // Both images start as "square", so the case that names no sprite shows that the
                // old one is kept, and "circle" shows that it is replaced on both.
                mask->loadingImage->SetSprite("square");
                mask->coloredLoadingImage->SetSprite("square");
                // Panel and mask share the same two images, so the checks below can read the
                // panel's work through the mask.
                p->loadingImage = mask->loadingImage;
                p->coloredLoadingImage = mask->coloredLoadingImage;
            });
        ASSERT_TRUE(panel);
        ASSERT_TRUE(mask->coloredLoadingImage->sprite());
        EXPECT_EQ(mask->coloredLoadingImage->sprite()->name(), c.expected);
        EXPECT_EQ(mask->loadingImage->sprite()->name(), c.expected);
        EXPECT_EQ(mask->coloredLoadingImage->color(), tint);
        EXPECT_NE(mask->loadingImage->color(), tint) << "only the tinted image takes the colour";
    }
}

}  // namespace
}  // namespace game
