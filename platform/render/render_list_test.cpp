/*
 * Checks how drawing calls turn into batched commands, and how a material changes what gets drawn.
 * The batching tests feed small quads and triangles to a RenderList and read back its commands,
 * indices and vertices. The material tests cover cloning, defaults, and the tint and grey-out
 * arithmetic. The last test joins the two: a shine material goes through AddSprite, and its band
 * is picked out by the blend mode of the commands.
 */
#include "platform/render/render_list.h"

#include <gtest/gtest.h>

#include "platform/render/material.h"
#include "platform/render/sprite_atlas.h"
#include "platform/render/texture.h"

namespace platform {
namespace {

Vertex V(float x, float y, Color32 c = {}) {
    return {{x, y}, {0, 0}, c};
}

// The two quads on `a` merge into one command of 12 indices; a new texture, blend or clip then
// starts another. The clear adds a command but no indices, so the last quad starts at index 12 + 6
// + 6 + 6 = 30, and its first vertex is number 5 * 4 = 20.
TEST(RenderListTest, BatchesRunsOfTheSameTextureBlendAndClip) {
    Texture2D a("a", 4, 4), b("b", 4, 4);
    Vertex quad[4] = {V(0, 0), V(1, 0), V(1, 1), V(0, 1)};
    RenderList list;
    list.AddQuad(&a, quad);
    list.AddQuad(&a, quad);
    list.AddQuad(&b, quad);
    list.AddQuad(&b, quad, BlendMode::Additive);
    list.SetClip(PixelRect{0, 0, 10, 10});
    list.AddQuad(&b, quad, BlendMode::Additive);
    list.SetClip(std::nullopt);
    list.AddClear({1, 2, 3, 255});
    list.AddQuad(&a, quad);

    const auto& cmds = list.commands();
    ASSERT_EQ(cmds.size(), 6u);
    EXPECT_EQ(cmds[0].texture, &a);
    EXPECT_EQ(cmds[0].indexCount, 12u);
    EXPECT_EQ(cmds[1].texture, &b);
    EXPECT_EQ(cmds[2].blend, BlendMode::Additive);
    EXPECT_FALSE(cmds[2].clip.has_value());
    ASSERT_TRUE(cmds[3].clip.has_value());
    EXPECT_EQ(cmds[3].clip->width, 10);
    EXPECT_EQ(cmds[4].kind, DrawCommand::Kind::Clear);
    EXPECT_EQ(cmds[5].firstIndex, 30u);  // a clear ends the batch before it
    EXPECT_EQ(list.triangleCount(), 12u);
    // Indices point at the right vertices after earlier geometry.
    EXPECT_EQ(list.indices()[cmds[5].firstIndex], 20u);

    list.Clear();
    EXPECT_TRUE(list.commands().empty());
    EXPECT_TRUE(list.vertices().empty());
}

// The four indices are cut to one triangle of three. The 99 cannot stay, as there are three
// vertices, yet the triangle keeps its place, so the index count is 3 rather than 0. Under the
// zero-sized clip a further call adds nothing.
TEST(RenderListTest, BadIndicesAndEmptyClipsDrawNothingHarmful) {
    RenderList list;
    Vertex tri[3] = {V(0, 0), V(1, 0), V(0, 1)};
    const std::uint32_t bad[4] = {0, 1, 99, 2};  // out of range, and not a whole triangle
    list.AddTriangles(nullptr, tri, 3, bad, 4);
    ASSERT_EQ(list.indices().size(), 3u);
    for (auto i : list.indices())
        EXPECT_LT(i, list.vertices().size());
    list.SetClip(PixelRect{5, 5, 0, 0});
    list.AddTriangles(nullptr, tri, 3, bad, 3);
    EXPECT_EQ(list.indices().size(), 3u);
}

// Values are copied on Clone, so setting the second copy leaves its source at 0, and the name
// gains one suffix per clone.
TEST(MaterialTest, CopiesAreIndependentAndIdsAreStable) {
    EXPECT_EQ(Material::PropertyToID("_ShineLocation"), Material::kShineLocation);
    EXPECT_NE(Material::PropertyToID("_Custom"), Material::kShineLocation);
    auto shared = Material::DefaultShine()->Clone();
    auto copy = shared->Clone();
    copy->SetFloat("_ShineLocation", 0.5f);
    EXPECT_FLOAT_EQ(shared->GetFloat(Material::kShineLocation), 0);
    EXPECT_FLOAT_EQ(copy->GetFloat("_ShineLocation"), 0.5f);
    EXPECT_EQ(copy->name(), "Sprites-Shine (Instance) (Instance)");
    EXPECT_EQ(copy->shader(), ShaderKind::Shine);
    EXPECT_FLOAT_EQ(copy->GetFloat(Material::kShineWidth), 0.15f);  // the kind's default
    // Reading a missing property returned the default above without storing it.
    EXPECT_FALSE(copy->HasProperty(Material::kShineWidth));
}

struct ApplyCase {
    const char* name;
    Color tint;
    float grey;
    Color in;
    Color expected;
};

class MaterialApplyTest : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(MaterialApplyTest, TintAndGreyOut) {
    const auto& c = GetParam();
    Material m;
    m.SetColor(c.tint);
    m.SetFloat("_GreyscaleBlend", c.grey);
    Color out = m.Apply(c.in);
    EXPECT_NEAR(out.r, c.expected.r, 1e-3f);
    EXPECT_NEAR(out.g, c.expected.g, 1e-3f);
    EXPECT_NEAR(out.b, c.expected.b, 1e-3f);
    EXPECT_NEAR(out.a, c.expected.a, 1e-3f);
}

// For half_grey, pure blue has a grey value of 0.114; halfway there, red and green rise from 0 to
// 0.057 and blue falls from 1 to 0.557. The tint scales alpha, the grey-out leaves it alone, and a
// blend of 3 acts as 1.
INSTANTIATE_TEST_SUITE_P(
    Materials, MaterialApplyTest,
    ::testing::Values(
        ApplyCase{"plain", Color::White(), 0, {1, 0, 0, 1}, {1, 0, 0, 1}},
        ApplyCase{"tint", {0.5f, 1, 1, 0.5f}, 0, {1, 1, 1, 1}, {0.5f, 1, 1, 0.5f}},
        ApplyCase{"grey", Color::White(), 1, {1, 0, 0, 0.8f}, {0.299f, 0.299f, 0.299f, 0.8f}},
        ApplyCase{"half_grey", Color::White(), 0.5f, {0, 0, 1, 1}, {0.057f, 0.057f, 0.557f, 1}},
        ApplyCase{"grey_clamped", Color::White(), 3, {0, 1, 0, 1}, {0.587f, 0.587f, 0.587f, 1}}),
    [](const ::testing::TestParamInfo<ApplyCase>& i) { return std::string(i.param.name); });

// The shine band: nothing at either end of the sweep, a bright additive band in the
// middle, only where the sweep position puts it.
TEST(RenderListTest, ShineBandFollowsItsLocation) {
    const Sprite* square = SpriteAtlas::Shared().Find("square");
    ASSERT_NE(square, nullptr);
    const Vector2 corners[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    auto shine = Material::DefaultShine()->Clone();
    auto additive = [](const RenderList& l) {
        std::size_t n = 0;
        for (const auto& c : l.commands())
            if (c.blend == BlendMode::Additive)
                n += c.indexCount;
        return n;
    };
    // Two triangles are the sprite itself, so a band outside the shape adds no geometry.
    for (float loc : {0.0f, 1.0f}) {
        shine->SetFloat(Material::kShineLocation, loc);
        RenderList list;
        list.AddSprite(*square, corners, Color::White(), shine.get());
        EXPECT_EQ(additive(list), 0u) << loc;
        EXPECT_EQ(list.triangleCount(), 2u);
    }
    shine->SetFloat(Material::kShineLocation, 0.5f);
    RenderList list;
    list.AddSprite(*square, corners, Color::White(), shine.get());
    ASSERT_GT(additive(list), 0u);
    float minX = 1e9f, maxX = -1e9f;
    std::uint8_t brightest = 0;
    // The first four vertices are the sprite's own corners; including them would put minX at 0 and
    // fail the check below.
    for (std::size_t i = 4; i < list.vertices().size(); ++i) {
        minX = std::min(minX, list.vertices()[i].position.x);
        maxX = std::max(maxX, list.vertices()[i].position.x);
        brightest = std::max(brightest, list.vertices()[i].color.a);
    }
    EXPECT_GT(minX, 5);  // the band does not reach the left edge...
    EXPECT_LT(maxX, 100.001f);
    EXPECT_GT(brightest, 140);  // ...and is near full strength at its middle
}

}  // namespace
}  // namespace platform
