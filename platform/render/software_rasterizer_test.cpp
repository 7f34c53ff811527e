/*
 * Draws small scenes into plain memory and checks single pixels, which pins the edge, blending and
 * clipping rules without a window. The fixture's tests fill a RenderList, pass it to Draw and read
 * the result through At, which turns bottom-up scene coordinates into top-down rows. They run with
 * one band and with four. The last test compares whole pictures made with one band and with eight.
 */
#include "platform/render/software_rasterizer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/render/texture.h"

namespace platform {
namespace {

// A small target, black and opaque, read back in screen coordinates.
class RasterizerTest : public ::testing::TestWithParam<int> {
  protected:
    static constexpr int kW = 64, kH = 48;
    RasterizerTest() : raster(GetParam()), pixels(kW * kH, Color32{0, 0, 0, 255}) {
        raster.SetTarget(reinterpret_cast<std::uint8_t*>(pixels.data()), kW, kH, kW * 4);
    }
    // Memory starts with the top row while the scene counts y from the bottom: At(0, 0) reads row
    // 47, element 47 * 64 = 3008.
    Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(kH - 1 - y) * kW + x]; }
    static void Quad(RenderList& list, float x0, float y0, float x1, float y1, Color32 c,
                     const Texture2D* t = nullptr, BlendMode blend = BlendMode::Alpha) {
        // Corners run counter-clockwise from the bottom left. v is 1 at the bottom because texture
        // rows count downwards.
        Vertex v[4] = {{{x0, y0}, {0, 1}, c},
                       {{x1, y0}, {1, 1}, c},
                       {{x1, y1}, {1, 0}, c},
                       {{x0, y1}, {0, 0}, c}};
        list.AddQuad(t, v, blend);
    }
    SoftwareRasterizer raster;
    std::vector<Color32> pixels;
};

TEST_P(RasterizerTest, SharedEdgesAreDrawnOnceAndBlendingIsExact) {
    RenderList list;
    // Half-transparent over black: a diagonal drawn twice would show as a brighter seam.
    Quad(list, 3, 5, 40, 37, {200, 100, 50, 128});
    raster.Draw(list);
    for (int y = 5; y < 37; ++y)
        for (int x = 3; x < 40; ++x) {
            Color32 c = At(x, y);
            // 200 * 128 / 255 is about 100.4, and the tolerance covers rounding. A pixel blended
            // twice would reach about 150.
            ASSERT_NEAR(c.r, 100, 1) << x << "," << y;
            ASSERT_NEAR(c.g, 50, 1);
            ASSERT_NEAR(c.b, 25, 1);
        }
    // The quad covers [3, 40) x [5, 37), so column 40 and row 37 already belong to a neighbour.
    EXPECT_EQ(At(2, 10), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(At(40, 10), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(At(10, 37), (Color32{0, 0, 0, 255}));
}

TEST_P(RasterizerTest, TexturesTintsClipsClearsAndAdditive) {
    Texture2D tex("t", 2, 1);
    tex.SetPixel(0, 0, {255, 255, 255, 255});
    tex.SetPixel(1, 0, {255, 255, 255, 0});  // right half clear
    RenderList list;
    list.AddClear({10, 20, 30, 255});
    // Two texels over 20 pixels: x 0 to 9 take the opaque one, x 10 to 19 the clear one.
    Quad(list, 0, 0, 20, 10, {0, 255, 0, 255}, &tex);
    list.SetClip(PixelRect{30, 0, 5, 5});
    // Only [30, 35) x [0, 5) of this quad may show. The checks at x 27 and y 7 lie inside the quad
    // but outside the clip.
    Quad(list, 25, 0, 45, 20, {255, 0, 0, 255});
    list.SetClip(std::nullopt);
    Quad(list, 50, 0, 60, 10, {100, 100, 100, 255});
    // 100 + 200 passes 255, so the sum has to stop there and not wrap to 44.
    Quad(list, 50, 0, 60, 10, {200, 200, 200, 255}, nullptr, BlendMode::Additive);
    raster.Draw(list);
    EXPECT_EQ(At(4, 5), (Color32{0, 255, 0, 255}));    // the opaque texel, tinted
    EXPECT_EQ(At(15, 5), (Color32{10, 20, 30, 255}));  // the clear texel leaves the clear colour
    EXPECT_EQ(At(32, 2), (Color32{255, 0, 0, 255}));   // inside the clip
    EXPECT_EQ(At(27, 2), (Color32{10, 20, 30, 255}));  // outside it
    EXPECT_EQ(At(32, 7), (Color32{10, 20, 30, 255}));
    EXPECT_EQ(At(55, 5).r, 255);  // additive saturates
}

TEST_P(RasterizerTest, GeometryOffTheTargetIsClippedSafely) {
    RenderList list;
    Quad(list, -1000, -1000, 5000, 5000, {1, 2, 3, 255});
    // Three equal corners enclose no area, so weights divided by the area would have no value.
    Vertex degenerate[3] = {{{5, 5}, {}, {}}, {{5, 5}, {}, {}}, {{5, 5}, {}, {}}};
    const std::uint32_t idx[3] = {0, 1, 2};
    list.AddTriangles(nullptr, degenerate, 3, idx, 3);
    raster.Draw(list);
    EXPECT_EQ(At(0, 0), (Color32{1, 2, 3, 255}));
    EXPECT_EQ(At(kW - 1, kH - 1), (Color32{1, 2, 3, 255}));
}

// One band and several bands must give the same picture.
INSTANTIATE_TEST_SUITE_P(Bands, RasterizerTest, ::testing::Values(1, 4));

TEST(RasterizerBandsTest, BandsDrawTheSameAsOne) {
    const int w = 300, h = 400;
    std::vector<Color32> one(w * h), many(w * h);
    RenderList list;
    // The clear makes each Draw independent of what the target held, so repeated frames must come
    // out the same.
    list.AddClear({0, 0, 0, 255});
    for (int i = 0; i < 40; ++i) {
        // Fractional corners and translucent overlaps make a wrong edge or drawing order at a
        // band's border visible. The last quads run past the right and top of the target.
        float x = 7.3f * i, y = 9.1f * i;
        Color32 c{static_cast<std::uint8_t>(i * 6), 90, static_cast<std::uint8_t>(255 - i * 5),
                  160};
        Vertex v[4] = {{{x, y}, {}, c},
                       {{x + 60, y + 10}, {}, c},
                       {{x + 50, y + 80}, {}, c},
                       {{x - 10, y + 70}, {}, c}};
        list.AddQuad(nullptr, v);
    }
    SoftwareRasterizer a(1), b(8);
    a.SetTarget(reinterpret_cast<std::uint8_t*>(one.data()), w, h, w * 4);
    b.SetTarget(reinterpret_cast<std::uint8_t*>(many.data()), w, h, w * 4);
    a.Draw(list);
    b.Draw(list);
    b.Draw(list);  // helpers are reused frame after frame
    a.Draw(list);
    EXPECT_EQ(one, many);
}

}  // namespace
}  // namespace platform
