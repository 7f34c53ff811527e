/*
 * Checks that outlines agree with the painted pixels, that the built files equal a fresh drawing,
 * and that missing or damaged files still end in a usable atlas. The shape tests sample the shared
 * atlas through AlphaAt and Inside. The file tests write SmallDrawing to a temporary folder and
 * lead a new SpriteAtlas there with an environment variable. Shared() is built on its first call
 * and then kept, so the variable must be cleared again before anything calls it.
 */
#include "platform/render/sprite_atlas.h"

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/render/atlas_drawing.h"
#include "platform/render/atlas_file.h"
#include "platform/render/texture.h"
#include "platform/testing/test_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Shoelace sum: j trails i and starts at the last point, which closes the polygon. With y up,
// counter-clockwise is positive: (0, 0), (1, 0), (0, 1) gives 0.5. An empty list gives 0, as the
// loop never uses the wrapped j.
float SignedArea(const std::vector<Vector2>& p) {
    float a = 0;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a / 2;
}

// Even-odd rule: a ray runs from q towards +x and each edge it crosses flips the answer, so
// concave outlines work too.
bool Inside(const std::vector<Vector2>& poly, Vector2 q) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vector2 a = poly[j], b = poly[i];
        // Using > for both ends counts a corner shared by two edges once. It also skips horizontal
        // edges, for which the division by b.y - a.y would be by zero.
        if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

// Alpha of the texel under a local point (world units around the pivot).
float AlphaAt(const Sprite& s, Vector2 local) {
    // From units around the pivot to pixels from the rectangle's bottom left: in a 32 x 32 sprite
    // with a centred pivot, (0, 0) becomes (16, 16).
    Vector2 px{local.x * s.pixelsPerUnit() + s.pivot().x * s.textureRect().width,
               local.y * s.pixelsPerUnit() + s.pivot().y * s.textureRect().height};
    // Past the rectangle lie other sprites' texels, so such points count as clear.
    if (px.x < 0 || px.y < 0 || px.x >= s.textureRect().width || px.y >= s.textureRect().height)
        return 0;
    int tx = static_cast<int>(s.textureRect().x + px.x);
    // Texture rows run downwards: px.y 16.5 in a 32-high rectangle starting at row 0 reads row 15.
    int ty = static_cast<int>(s.textureRect().y + s.textureRect().height - px.y);
    return s.texture()->GetPixel(tx, ty).a / 255.0f;
}

class SpriteAtlasShapeTest : public ::testing::TestWithParam<const char*> {};

// The outline is what colliders are made of: it must run counter-clockwise and agree
// with the painted picture (inside where it is opaque, outside where it is clear).
TEST_P(SpriteAtlasShapeTest, OutlineMatchesThePicture) {
    const Sprite* s = SpriteAtlas::Shared().Find(GetParam());
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->GetPhysicsShapeCount(), 1);
    const auto& outline = s->GetPhysicsShape(0);
    ASSERT_GE(outline.size(), 3u);
    EXPECT_GT(SignedArea(outline), 0) << "outline must be counter-clockwise";
    EXPECT_NEAR(s->pixelsPerUnit(), 100, 1e-6f);

    Bounds b = s->bounds();
    int agree = 0, total = 0, opaqueOutside = 0;
    for (int iy = 0; iy < 40; ++iy) {
        for (int ix = 0; ix < 40; ++ix) {
            // Samples sit in the middle of the cells of a 40 x 40 grid, so none falls on the
            // border of the box. For "square", 0.32 wide, the first lies 0.004 inside.
            Vector2 q{b.min().x + (ix + 0.5f) * b.size.x / 40,
                      b.min().y + (iy + 0.5f) * b.size.y / 40};
            float a = AlphaAt(*s, q);
            if (a > 0.25f && a < 0.75f)
                continue;  // edge pixels decide nothing
            bool in = Inside(outline, q);
            ++total;
            // The band from 0.25 to 0.75 is already gone, so 0.5 merely separates clear from
            // opaque.
            if (in == (a >= 0.5f))
                ++agree;
            if (!in && a >= 0.75f)
                ++opaqueOutside;
        }
    }
    std::string name = GetParam();
    // This is also true for the plain plates and the disc, which therefore get the looser bound of
    // 0.80. The 0.97 applies to the arcs and the star, since ring and glow are dealt with before
    // the ratio.
    bool convexHull =
        name != "ring" && name.rfind("arc_", 0) != 0 && name != "glow" && name != "star";
    if (name == "ring") {
        // The ring's collider is its outer disc: nothing opaque lies outside it.
        EXPECT_EQ(opaqueOutside, 0);
    } else if (name == "glow") {
        // A gradual fade has no hard edge to agree with, so only opaque samples outside are
        // limited: at most 32 if all 1600 count.
        EXPECT_LE(opaqueOutside, total / 50);
    } else {
        // Icons are outlined by their convex hull, so hollows count as inside.
        double ratio = static_cast<double>(agree) / total;
        EXPECT_GT(ratio, convexHull ? 0.80 : 0.97) << name;
        EXPECT_LE(opaqueOutside, total / 100) << name;
    }
}

// Written by hand: a shape not named here gets no outline check.
INSTANTIATE_TEST_SUITE_P(Shapes, SpriteAtlasShapeTest,
                         ::testing::Values("square", "circle", "ring", "arc_15", "arc_30", "arc_45",
                                           "arc_60", "arc_90", "arc_120", "arc_180", "rounded_box",
                                           "glow", "gem", "key", "ticket", "shield", "lock", "star",
                                           "gift", "chest", "wheel"));

TEST(SpriteAtlasTest, ArcsSitOnTheRingAroundTheirPivot) {
    for (int degrees : {15, 30, 45, 60, 90, 120, 180}) {
        const Sprite* s = SpriteAtlas::Shared().Find("arc_" + std::to_string(degrees));
        ASSERT_NE(s, nullptr);
        float half = degrees * 0.5f * kDeg2Rad;
        // The middle of the band, (2.56 + 2.16) / 2 = 2.36 units from the pivot.
        float mid = (SpriteAtlas::kRingOuterRadius + SpriteAtlas::kRingInnerRadius) / 2;
        // Opaque on the ring just inside both ends, clear just beyond them.
        for (float sign : {-1.0f, 1.0f}) {
            // Two degrees at that radius are about 0.08 units or 8 pixels, enough to step over a
            // softened edge. For "arc_15" the samples lie at 5.5 and 9.5 degrees.
            float inside = half - 2 * kDeg2Rad, outside = half + 2 * kDeg2Rad;
            // The angle is measured from the +y axis, so sine gives x and cosine gives y.
            EXPECT_GT(AlphaAt(*s, {sign * mid * std::sin(inside), mid * std::cos(inside)}), 0.9f)
                << degrees;
            EXPECT_LT(AlphaAt(*s, {sign * mid * std::sin(outside), mid * std::cos(outside)}), 0.1f)
                << degrees;
        }
        // Clear off the ring, at the centre of the arc's angle.
        EXPECT_LT(AlphaAt(*s, {0, SpriteAtlas::kRingInnerRadius - 0.05f}), 0.1f);
        for (const Vector2& p : s->GetPhysicsShape(0)) {
            float r = p.Magnitude();
            EXPECT_GE(r, SpriteAtlas::kRingInnerRadius - 1e-3f);
            EXPECT_LE(r, SpriteAtlas::kRingOuterRadius + 1e-3f);
            // atan2 takes x first here to measure from +y as well; fabs covers both halves of the
            // arc.
            EXPECT_LE(std::fabs(std::atan2(p.x, p.y)), half + 1e-3f);
        }
    }
}

TEST(SpriteAtlasTest, NamesAreUniqueAndUnknownNamesGiveNothing) {
    const auto& atlas = SpriteAtlas::Shared();
    auto names = atlas.Names();
    // Sorting brings equal names together for adjacent_find. Find returns the first match, so a
    // second sprite of the same name could never be reached.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    EXPECT_EQ(atlas.Find("no such shape"), nullptr);
    const Sprite* box = atlas.Find("rounded_box");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->border().IsZero());
    // Compared by address: the sprites must point at the atlas's own texture, not at an equal one.
    for (const auto& n : names)
        EXPECT_EQ(atlas.Find(n)->texture(), &atlas.texture());
}

// --- the atlas built at build time ---

void ExpectSameDrawing(const AtlasDrawing& loaded, const AtlasDrawing& drawn) {
    ASSERT_EQ(loaded.width, drawn.width);
    ASSERT_EQ(loaded.height, drawn.height);
    // Comparing inside EXPECT_TRUE keeps the pixels out of the failure message.
    EXPECT_TRUE(loaded.pixels == drawn.pixels) << "the picture differs from the drawing";
    // Must stop here on a mismatch, because the loop indexes both lists by the drawn count.
    ASSERT_EQ(loaded.sprites.size(), drawn.sprites.size());
    for (std::size_t i = 0; i < drawn.sprites.size(); ++i)
        EXPECT_TRUE(loaded.sprites[i] == drawn.sprites[i]) << drawn.sprites[i].name;
}

// What the game loads at start must be exactly what the generator draws, outlines to the
// last bit: a stale or lossy file would change colliders and pictures unseen.
TEST(SpriteAtlasFileTest, TheBuiltAtlasIsWhatTheGeneratorDraws) {
    const AtlasDrawing drawn = AtlasDrawing::Draw();
    std::string error;
    // This read is what proves the files good. Shared() falls back to the same drawing when they
    // fail, so the comparisons below would pass without them.
    std::optional<AtlasDrawing> built = AtlasFile::Read(AtlasFile::Directory(), error);
    ASSERT_TRUE(built) << error;
    ExpectSameDrawing(*built, drawn);

    const SpriteAtlas& shared = SpriteAtlas::Shared();
    // pixels() forces the deferred decoding, so the picture the game would use is compared too.
    EXPECT_TRUE(shared.texture().pixels() == drawn.pixels);
    ASSERT_EQ(shared.Names().size(), drawn.sprites.size());
    for (const AtlasSpriteLayout& layout : drawn.sprites) {
        const Sprite* s = shared.Find(layout.name);
        ASSERT_NE(s, nullptr) << layout.name;
        EXPECT_EQ(s->textureRect(), layout.rect) << layout.name;
        EXPECT_EQ(s->pivot(), layout.pivot) << layout.name;
        EXPECT_EQ(s->GetPhysicsShape(0), layout.outline) << layout.name;
    }
}

// A small atlas: two sprites on a 6 x 4 picture.
AtlasDrawing SmallDrawing() {
    AtlasDrawing d;
    d.width = 6;
    d.height = 4;
    // Red rises from 0 to 230 and alpha falls from 255 to 232, so no two texels are equal and a
    // shifted, swapped or alpha-multiplied one shows.
    for (int i = 0; i < d.width * d.height; ++i)
        d.pixels.push_back(
            {static_cast<std::uint8_t>(i * 10), 200, 30, static_cast<std::uint8_t>(255 - i)});
    d.sprites.push_back({"plate",
                         {0, 0, 3, 4},
                         {0.5f, 0.25f},
                         {1, 1, 1, 1},
                         {{-0.015f, -0.01f}, {0.015f, -0.01f}, {0.0f, 0.03f}}});
    // Values such as 0.1f and -1e-7f come back unchanged only if the layout keeps full float
    // precision.
    d.sprites.push_back(
        {"dot", {3, 1, 2, 2}, {0.5f, 0.5f}, {}, {{0.1f, 0.2f}, {-0.3f, 0.1f}, {0.1f, -1e-7f}}});
    return d;
}

TEST(SpriteAtlasFileTest, WrittenFilesReadBackTheSame) {
    testing::TempDir dir;
    std::string error;
    ASSERT_TRUE(AtlasFile::Write(SmallDrawing(), dir.path(), error)) << error;
    std::optional<AtlasDrawing> read = AtlasFile::Read(dir.path(), error);
    ASSERT_TRUE(read) << error;
    ExpectSameDrawing(*read, SmallDrawing());
}

// The loaded atlas decodes its picture only when something first reads it; the layout,
// sprites and outlines are there before.
TEST(SpriteAtlasFileTest, ThePictureIsDecodedOnFirstUse) {
    testing::TempDir dir;
    std::string error;
    ASSERT_TRUE(AtlasFile::Write(SmallDrawing(), dir.path(), error)) << error;
    testing::TestWorld tw;
    ::setenv("KESTO_SHAPE_ATLAS_DIR", dir.path().c_str(), 1);
    // The constructor takes the folder while the variable is set and its picture loader keeps a
    // copy of the path. Clearing the variable is then harmless, but the folder must last until the
    // picture is read.
    SpriteAtlas atlas;
    ::unsetenv("KESTO_SHAPE_ATLAS_DIR");
    ASSERT_NE(atlas.Find("dot"), nullptr);
    EXPECT_EQ(atlas.Find("dot")->GetPhysicsShape(0), SmallDrawing().sprites[1].outline);
    // HasPixels only looks and does not decode, so it has to be asked before pixels() and again
    // after it.
    EXPECT_FALSE(atlas.texture().HasPixels());
    EXPECT_TRUE(atlas.texture().pixels() == SmallDrawing().pixels);
    EXPECT_TRUE(atlas.texture().HasPixels());
}

// A picture whose header is sound but whose data is not is only found when it is first
// read: that read logs why and gives a picture of the right size, never a short one.
TEST(SpriteAtlasFileTest, APictureBrokenPastItsHeaderIsReportedWhenFirstRead) {
    testing::TempDir dir;
    std::string error;
    ASSERT_TRUE(AtlasFile::Write(SmallDrawing(), dir.path(), error)) << error;
    const std::string picture = dir.File(AtlasFile::kPictureName);
    std::string bytes = testing::ReadFileText(picture);
    // A PNG signature takes 8 bytes and the header chunk 25, so 7 bytes of the next chunk remain.
    testing::WriteFileText(picture, bytes.substr(0, 40));  // signature, header, cut data
    testing::TestWorld tw;
    ::setenv("KESTO_SHAPE_ATLAS_DIR", dir.path().c_str(), 1);
    SpriteAtlas atlas;
    ::unsetenv("KESTO_SHAPE_ATLAS_DIR");
    // Construction accepts the sound header, so nothing is reported yet.
    EXPECT_FALSE(tw.LogContains("could not be loaded", LogLevel::Error));
    // This call triggers the failing decode. The loader then draws the real shapes, finds that
    // their size is not 6 x 4 and returns an empty list, which the texture replaces with
    // transparent pixels. The log check must come after it.
    ASSERT_EQ(atlas.texture().pixels().size(), 6u * 4u);
    EXPECT_TRUE(tw.LogContains("could not be loaded", LogLevel::Error));
    EXPECT_EQ(atlas.texture().GetPixel(0, 0), (Color32{0, 0, 0, 0}));
}

// A deferred picture is made once, on the first read or write, whichever comes first; a
// source giving the wrong size leaves a transparent picture of the stated size.
TEST(TextureTest, DeferredPixelsAreMadeOnceOnFirstAccess) {
    struct Case {
        const char* name;
        std::function<void(Texture2D&)> access;
    };
    const Case cases[] = {
        {"read", [](Texture2D& t) { (void)t.pixels(); }},
        {"pixel", [](Texture2D& t) { (void)t.GetPixel(1, 1); }},
        {"write",
         [](Texture2D& t) {
             // The write needs the pixels made first, or a later decode would replace it. The
             // check below reads (1, 1), which this leaves alone.
             t.SetPixel(0, 0, Color32{1, 2, 3, 4});
         }},
        {"mutable", [](Texture2D& t) { (void)t.MutablePixels(); }},
    };
    for (const Case& c : cases) {
        int made = 0;
        // The counter is captured by reference, so it is declared before the texture and outlives
        // it.
        auto texture = Texture2D::Deferred("T", 2, 2, [&made] {
            ++made;
            return std::vector<Color32>(4, Color32{9, 9, 9, 9});
        });
        EXPECT_EQ(made, 0) << c.name;
        c.access(*texture);
        (void)texture->pixels();
        // Exactly 1 shows both that one access at most made the pixels and that reading them again
        // did not.
        EXPECT_EQ(made, 1) << c.name;
        EXPECT_EQ(texture->GetPixel(1, 1), (Color32{9, 9, 9, 9})) << c.name;
    }
    // Two texels for a 3 x 2 picture: the short list must not be kept, or GetPixel(2, 1) would
    // read past its end.
    auto wrongSize = Texture2D::Deferred("W", 3, 2, [] { return std::vector<Color32>(2); });
    ASSERT_EQ(wrongSize->pixels().size(), 6u);
    EXPECT_EQ(wrongSize->GetPixel(2, 1), (Color32{0, 0, 0, 0}));
    // An empty function must not be called, as std::function would throw.
    auto noSource = Texture2D::Deferred("N", 2, 1, nullptr);
    EXPECT_EQ(noSource->pixels().size(), 2u);
}

struct AtlasDamage {
    // Becomes part of the test's name, so it must be unique and hold only characters GoogleTest
    // accepts there.
    const char* name;
    std::function<void(const testing::TempDir&)> damage;
    // Ties the refusal to the intended damage; without it a case could pass for some other error.
    const char* reason;  // a part of the error
};

std::string LayoutOf(const testing::TempDir& dir) {
    return testing::ReadFileText(dir.File(AtlasFile::kLayoutName));
}

class SpriteAtlasDamageTest : public ::testing::TestWithParam<AtlasDamage> {};

// A damaged or missing file is refused whole with the reason, and the atlas of the
// program is then drawn at start with a warning, so the game still has every shape.
TEST_P(SpriteAtlasDamageTest, IsRefusedAndTheShapesAreDrawnInstead) {
    testing::TempDir dir;
    std::string error;
    // The files are written whole first, so the damage is the only thing wrong with them.
    ASSERT_TRUE(AtlasFile::Write(SmallDrawing(), dir.path(), error)) << error;
    GetParam().damage(dir);
    EXPECT_FALSE(AtlasFile::Read(dir.path(), error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;

    testing::TestWorld tw;
    ::setenv("KESTO_SHAPE_ATLAS_DIR", dir.path().c_str(), 1);
    SpriteAtlas fallback;
    ::unsetenv("KESTO_SHAPE_ATLAS_DIR");
    EXPECT_TRUE(tw.LogContains("drawing the shapes instead", LogLevel::Warning));
    // The fallback draws the full set of shapes, not the two small sprites, so the shared atlas is
    // the measure.
    EXPECT_EQ(fallback.Names(), SpriteAtlas::Shared().Names());
    EXPECT_TRUE(fallback.texture().pixels() == SpriteAtlas::Shared().texture().pixels());
}

// The edits search for text that SmallDrawing produces and must change along with it. If a
// searched text is missing, replace throws instead of leaving the file undamaged.
INSTANTIATE_TEST_SUITE_P(
    Damages, SpriteAtlasDamageTest,
    ::testing::Values(AtlasDamage{"NoPicture",
                                  [](const testing::TempDir& d) {
                                      std::filesystem::remove(d.File(AtlasFile::kPictureName));
                                  },
                                  "ShapeAtlas.png"},
                      AtlasDamage{"NoLayout",
                                  [](const testing::TempDir& d) {
                                      std::filesystem::remove(d.File(AtlasFile::kLayoutName));
                                  },
                                  "ShapeAtlas.outlines"},
                      AtlasDamage{"PictureNotAPng",
                                  [](const testing::TempDir& d) {
                                      testing::WriteFileText(d.File(AtlasFile::kPictureName),
                                                             "not a picture");
                                  },
                                  "cannot read"},
                      AtlasDamage{"LayoutCutShort",
                                  [](const testing::TempDir& d) {
                                      std::string text = LayoutOf(d);
                                      // The last 12 characters belong to the final sprite's
                                      // outline, so the reader runs out of data there.
                                      testing::WriteFileText(d.File(AtlasFile::kLayoutName),
                                                             text.substr(0, text.size() - 12));
                                  },
                                  "cut short"},
                      AtlasDamage{"LayoutOfAnotherVersion",
                                  [](const testing::TempDir& d) {
                                      std::string text = LayoutOf(d);
                                      // The match begins at the space, so + 1 lands on the version
                                      // digit.
                                      text[text.find(" 1\n") + 1] = '2';
                                      testing::WriteFileText(d.File(AtlasFile::kLayoutName), text);
                                  },
                                  "version 1"},
                      AtlasDamage{"SpriteOutsideThePicture",
                                  [](const testing::TempDir& d) {
                                      std::string text = LayoutOf(d);
                                      // "dot" is 2 wide, so from x 5 it would end at 7 in a
                                      // picture 6 wide. 14 is the length of the replaced text.
                                      text.replace(text.find("sprite dot 3 1"), 14,
                                                   "sprite dot 5 1");
                                      testing::WriteFileText(d.File(AtlasFile::kLayoutName), text);
                                  },
                                  "outside"},
                      AtlasDamage{"PictureOfAnotherSize",
                                  [](const testing::TempDir& d) {
                                      std::string text = LayoutOf(d);
                                      // Both sprites still fit into 6 x 5, so the only conflict is
                                      // with the picture's own 4 rows.
                                      text.replace(text.find("atlas 6 4"), 9, "atlas 6 5");
                                      testing::WriteFileText(d.File(AtlasFile::kLayoutName), text);
                                  },
                                  "the layout says 6 x 5"},
                      AtlasDamage{"NotANumber",
                                  [](const testing::TempDir& d) {
                                      std::string text = LayoutOf(d);
                                      // Number parsers commonly accept "nan", and comparisons with
                                      // it are false, so a range check alone could let it through.
                                      text.replace(text.find("sprite dot 3"), 12, "sprite dot nan");
                                      testing::WriteFileText(d.File(AtlasFile::kLayoutName), text);
                                  },
                                  "malformed"}),
    [](const ::testing::TestParamInfo<AtlasDamage>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
