// A headless frame of the shop's first page over the authored catalogue: worn, owned and
// locked cells with their prices, the preview of the worn skin, the tabs and the page
// dots, written to PNG and read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "game/meta/shop/shop_test_fixture.h"
#include "game/meta/unlockables/unlockable_catalogue.h"
#include "game/ui/hud/skin_image.h"
#include "platform/render/pixel_image.h"
#include "platform/render/render_service.h"
#include "platform/render/sdl_software_backend.h"
#include "platform/testing/screen_capture.h"

namespace game {
namespace {

using platform::Color32;

class ShopScreenshotTest : public testing::ShopTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(screen.Attach(world()));
        ShopTest::SetUp();
    }
    std::optional<platform::PixelImage> Shot(const char* name) { return screen.Shot(name); }
    // The pixel at the middle of an object on screen.
    Color32 At(platform::GameObject* go, const platform::PixelImage& image, float dx = 0,
               float dy = 0) {
        platform::Rect r = ScreenRect(platform::RectTransform::Of(go));
        return image.PixelAtScreen(static_cast<int>(r.x + r.width / 2 + dx),
                                   static_cast<int>(r.y + r.height / 2 + dy));
    }
    static void ExpectNear(Color32 got, Color32 want, int tolerance, const char* what) {
        EXPECT_LE(Color32::Distance(got, want), tolerance)
            << what
            << fmt::format(": got ({}, {}, {}), want ({}, {}, {})", got.r, got.g, got.b, want.r,
                           want.g, want.b);
    }

    platform::testing::ScreenCapture screen;
};

TEST_F(ShopScreenshotTest, TheFirstPageWithWornOwnedAndLockedSkinsAndThePreview) {
    Start(UnlockableCatalogue::Authored());
    service->Unlock(service->Find("mint"), false);
    service->Unlock(service->Find("sunny"), false);
    service->UnlockableSelected(service->Find("sunny"));
    gems->StoreCurrency(480);
    ASSERT_TRUE(Open());
    tw.Step();
    auto shot = Shot("shop.png");
    ASSERT_TRUE(shot);

    UnlockableButtonHandler* worn = Cell("sunny");
    UnlockableButtonHandler* owned = Cell("mint");
    UnlockableButtonHandler* locked = Cell("ruby");
    ASSERT_TRUE(worn && owned && locked);
    EXPECT_TRUE(worn->IsSelectedDrawn());
    EXPECT_FALSE(owned->IsSelectedDrawn());
    // The worn cell's gold outline shows beside its face.
    ExpectNear(At(worn->selectedOutline->gameObject(), *shot, 0, 111), {255, 212, 70}, 40,
               "the worn cell's gold outline");
    // The owned mint skin is drawn in its own colours, the locked ruby greyed down.
    Color32 mint = At(owned->skinImage->gameObject(), *shot, 40, 0);
    EXPECT_GT(mint.g, mint.r + 80) << "the owned skin in full colour";
    Color32 ruby = At(locked->skinImage->gameObject(), *shot, 40, 0);
    EXPECT_LT(ruby.r, 110) << "the locked skin tinted dark";
    EXPECT_TRUE(locked->priceFieldParent->activeInHierarchy());
    EXPECT_EQ(locked->priceField->text(), "100");
    EXPECT_FALSE(owned->priceFieldParent->activeInHierarchy());
    EXPECT_TRUE(locked->lockedImage->gameObject()->activeInHierarchy());
    // The preview wears the sunny skin: orange around its star.
    Color32 preview = At(shop->selectedSkin->gameObject(), *shot, 0, 88);
    ExpectNear(preview, {255, 140, 20}, 60, "the preview's orange disc");
    EXPECT_EQ(shop->selectedSkinName->text(), "Sunny");
    EXPECT_EQ(shop->pageText->text().substr(0, 20), "<sprite=0><sprite=1>");
}

}  // namespace
}  // namespace game
