#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include "platform/render/render_list.h"
#include "platform/render/render_service.h"
#include "platform/render/sprite_atlas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/ui_test_fixture.h"

namespace platform {
namespace {

class ImageTest : public testing::UiTest {
  public:
    void SetUp() override {
        canvas = MakeCanvas();
        image = MakeGraphic<Image>("image", canvas->transform(), {0, 0}, {200, 100});
    }
    // The frame as the render service would draw it, without a backend.
    const RenderList& Frame() {
        world().Service<RenderService>().BuildFrame(list);
        return list;
    }
    Canvas* canvas = nullptr;
    Image* image = nullptr;
    RenderList list;
};

TEST_F(ImageTest, SpritesByNameAndNativeSize) {
    image->SetSprite("gem");
    ASSERT_EQ(image->sprite(), SpriteAtlas::Shared().Find("gem"));
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(128, 128));
    // A wrong name from data keeps the picture it had.
    image->SetSprite("no_such_shape");
    EXPECT_EQ(image->sprite(), SpriteAtlas::Shared().Find("gem"));
    EXPECT_TRUE(tw.LogContains("no_such_shape", LogLevel::Error));
}

TEST_F(ImageTest, DrawsItsGeometryOnScreenUnderGroupsAndMasks) {
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(FillMethod::Horizontal);
    image->SetFillAmount(0.5f);
    image->SetColor({1, 0, 0, 1});
    const RenderList& l = Frame();
    ASSERT_EQ(l.triangleCount(), 2u);
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const auto& v : l.vertices()) {
        x0 = std::min(x0, v.position.x);
        x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y);
        y1 = std::max(y1, v.position.y);
        EXPECT_EQ(v.color, (Color32{255, 0, 0, 255}));
    }
    EXPECT_EQ((Rect{x0, y0, x1 - x0, y1 - y0}), (Rect{440, 910, 100, 100}));

    // Half the group's alpha reaches the vertices; no alpha, nothing is drawn.
    auto* group = image->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    EXPECT_EQ(Frame().vertices().front().color.a, 128);
    group->SetAlpha(0);
    EXPECT_EQ(Frame().triangleCount(), 0u);
    group->SetAlpha(1);

    // Under a mask the triangles carry its screen rectangle as their clip.
    auto* maskGo = GameObject::Create("mask", canvas->transform());
    Place(maskGo, canvas->transform(), {0, 0}, {60, 60});
    maskGo->AddComponent<RectMask>();
    image->transform()->SetParent(maskGo->transform(), true);
    const RenderList& clipped = Frame();
    ASSERT_FALSE(clipped.commands().empty());
    const DrawCommand& cmd = clipped.commands().back();
    ASSERT_TRUE(cmd.clip.has_value());
    EXPECT_EQ(*cmd.clip, (PixelRect{510, 930, 60, 60}));

    // A switched-off canvas draws nothing.
    canvas->SetEnabled(false);
    EXPECT_EQ(Frame().triangleCount(), 0u);
}

}  // namespace
}  // namespace platform
