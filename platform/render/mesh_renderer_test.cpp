/*
 * Tests the world-space renderers through the render list they fill, without a window. Each test
 * places an object, draws it with a fixed camera mapping and compares vertices, colours and bounds
 * with values worked out by hand. The mesh test also covers the filter's private copy and the
 * handling of a broken mesh.
 */
#include "platform/render/mesh_renderer.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/world_text.h"
#include "platform/testing/test_world.h"

namespace platform {
namespace {

class WorldRenderersTest : public testing::WorldTest {
  protected:
    RenderContext Context() {
        RenderContext ctx;
        ctx.screenWidth = ctx.screenHeight = 1000;
        // Scales first and then moves: 100 pixels per unit, with the world origin at the screen
        // centre (500, 500).
        ctx.worldToScreen = Affine2D::Translation({500, 500}).Then(Affine2D::Scale({100, 100}));
        return ctx;
    }
};

TEST_F(WorldRenderersTest, MeshDrawsItsVertexColoursAndItsOwnCopy) {
    auto shared = std::make_shared<Mesh>();
    shared->name = "tri";
    shared->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    shared->colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    shared->triangles = {0, 1, 2};
    GameObject* go = GameObject::Create("mesh");
    go->transform()->SetPosition({1, 2, 0});
    auto* filter = go->AddComponent<MeshFilter>();
    filter->SetSharedMesh(shared);
    auto* mr = go->AddComponent<MeshRenderer>();
    // Half alpha comes out as 128 below, 127.5 rounded up.
    mr->SetColor({1, 1, 1, 0.5f});

    RenderList list;
    mr->Draw(list, Context());
    ASSERT_EQ(list.vertices().size(), 3u);
    EXPECT_EQ(list.vertices()[0].color, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(list.vertices()[2].color, (Color32{0, 0, 255, 128}));
    // Local (1, 0) plus the object's (1, 2) is world (2, 2), and 2 * 100 + 500 = 700 on both axes.
    EXPECT_EQ(list.vertices()[1].position, (Vector2{700, 700}));
    Bounds b = mr->bounds();
    // The triangle spans 0 to 1 on both axes, so the box runs from the object's position to one
    // unit beyond it.
    EXPECT_EQ(b.min(), (Vector3{1, 2, 0}));
    EXPECT_EQ(b.max(), (Vector3{2, 3, 0}));

    // Recolouring the holder's own mesh leaves the shared one alone.
    Mesh* own = filter->mesh();
    for (auto& c : own->colors)
        c = Color::White();
    EXPECT_EQ(shared->colors[0], (Color{1, 0, 0, 1}));
    // A second call must return the same copy, or the recolouring above would be lost.
    EXPECT_EQ(filter->mesh(), own);

    // A broken mesh is skipped with one error, however many frames it is drawn.
    own->colors.pop_back();
    RenderList broken;
    mr->Draw(broken, Context());
    // The second draw stands for a later frame: the error count must stay at one.
    mr->Draw(broken, Context());
    EXPECT_TRUE(broken.vertices().empty());
    EXPECT_EQ(tw.LogCount("mismatched colours"), 1);
}

TEST_F(WorldRenderersTest, WorldTextIsPlacedByItsPivotAndTintedWithoutNewLayouts) {
    GameObject* go = GameObject::Create("label");
    go->transform()->SetPosition({2, -1, 0});
    auto* text = go->AddComponent<WorldText>();
    text->SetText("+25");
    text->SetFontSize(0.8f);
    Bounds b = text->bounds();
    // With the pivot untouched the text is centred on the object.
    EXPECT_NEAR(b.center.x, 2, 1e-3f);
    EXPECT_NEAR(b.center.y, -1, 1e-3f);
    // Pivot (0, 0) puts the lower left corner of the box on the object's position instead.
    text->SetPivot({0, 0});
    Bounds corner = text->bounds();
    EXPECT_NEAR(corner.min().x, 2, 1e-3f);
    EXPECT_NEAR(corner.min().y, -1, 1e-3f);

    RenderList list;
    text->Draw(list, Context());
    // Placement is checked above this point, so that part runs on machines without a font too.
    if (list.vertices().empty())
        GTEST_SKIP() << "no font";
    EXPECT_EQ(list.vertices()[0].color, (Color32{255, 255, 255, 255}));
    text->SetColor({0, 0, 0, 0.5f});  // the fever colour, half faded
    RenderList tinted;
    text->Draw(tinted, Context());
    // The same vertex count shows that the tint changed colours and not the number of glyphs.
    EXPECT_EQ(tinted.vertices().size(), list.vertices().size());
    EXPECT_EQ(tinted.vertices()[0].color, (Color32{0, 0, 0, 128}));
    text->SetAlpha(0);
    RenderList none;
    text->Draw(none, Context());
    // Fully transparent text adds no vertices at all.
    EXPECT_TRUE(none.vertices().empty());
}

}  // namespace
}  // namespace platform
