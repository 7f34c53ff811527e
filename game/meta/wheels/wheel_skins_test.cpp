// The skin service as the prize wheel sees it: which skins a skin slice may offer, the
// unlock of a won one (the selection stays), and the skin drawn on its slice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/services/kesto.h"
#include "game/meta/unlockables/unlockables_test_fixture.h"
#include "game/meta/wheels/picker_wheel.h"
#include "game/meta/wheels/picker_wheel_view.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace game {
namespace {

class WheelSkinsTest : public testing::UnlockablesTest {
  protected:
    PickerWheel* Wheel(std::vector<std::string> skinIds) {
        world().BeginConstruction();
        platform::GameObject* canvas = platform::GameObject::Create("Canvas");
        platform::RectTransform::Of(canvas)->SetSizeDelta({1080, 1920});
        PickerWheel* wheel = PickerWheelView::Build(canvas->transform(), {0, 0}, skinIds);
        world().EndConstruction();
        wheel->AssignDatas({{0, 10, 100, 0, 0}, {1, 1, 100, 0, 30}});
        return wheel;
    }
};

TEST_F(WheelSkinsTest, TheWheelOffersLockedGemSkinsAndUnlocksTheOneWon) {
    InterfaceRef<IWheelSkins> skins = Kesto::FindImplementation<IWheelSkins>();
    ASSERT_TRUE(skins);
    std::vector<std::string> offered;
    for (const WheelSkin& s : skins->WheelSkins())
        if (!s.isUnlocked && !s.isPendingClaim && s.isGemSkin)
            offered.push_back(s.id);
    EXPECT_EQ(offered, (std::vector<std::string>{"g1", "g2"}));

    PickerWheel* wheel = Wheel({"g2"});
    EXPECT_EQ(wheel->Pieces()[1].Icon, "g2") << "the configured skin while it is locked";
    const std::string selected = service->SelectedUnlockable().Id;
    ASSERT_TRUE(skins->UnlockWheelSkin("g2"));
    EXPECT_TRUE(service->IsUnlocked("g2"));
    EXPECT_EQ(service->SelectedUnlockable().Id, selected) << "winning a skin does not wear it";
    EXPECT_FALSE(skins->UnlockWheelSkin("nobody"));

    PickerWheel* next = Wheel({"g2"});
    EXPECT_EQ(next->Pieces()[1].Icon, "g1") << "then the first locked gem skin";
    // The slice draws the skin's two layers in place of its picture.
    platform::Image* icon = next->Pieces()[1].WheelPieceController->m_imageIcon.Get();
    EXPECT_FALSE(icon->enabled());
    EXPECT_EQ(icon->transform()->childCount(), 2u);
}

TEST_F(WheelSkinsTest, WithEveryGemSkinTakenTheSlicePaysGems) {
    service->Unlock(Record("g1"), false);
    service->Unlock(Record("g2"), false);
    PickerWheel* wheel = Wheel({"g1"});
    EXPECT_EQ(wheel->Pieces()[1].WheelPieceType, WheelPieceType::Gem);
    EXPECT_EQ(wheel->Pieces()[1].Amount, 30);
}

}  // namespace
}  // namespace game
