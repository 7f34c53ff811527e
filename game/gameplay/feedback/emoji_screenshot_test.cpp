// The nine built-in emoji in a headless frame, read back from the PNG: each is a warm
// round face with dark features of its own, and an emoji badge with no sprite entry for
// its type draws its face instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "game/foundation/scenes/scene_view_parts.h"
#include "game/gameplay/feedback/emoji_face.h"
#include "game/gameplay/feedback/emoji_feedback.h"
#include "game/gameplay/feedback/feedback_view.h"
#include "platform/core/game_object.h"
#include "platform/core/objects.h"
#include "platform/render/color32.h"
#include "platform/render/pixel_image.h"
#include "platform/render/render_service.h"
#include "platform/render/sdl_software_backend.h"
#include "platform/render/sprite_atlas.h"
#include "platform/testing/screen_capture.h"
#include "platform/testing/test_world.h"
#include "platform/ui/rect_transform.h"

namespace game {
namespace {

using platform::Color32;

// Attaches a software-rendered screen to the test world and samples the captured pixels. The
// positions in the tests assume a frame of 1080 x 1920 with its centre at (540, 960).
class EmojiScreenshotTest : public platform::testing::WorldTest {
  protected:
    // A fatal assertion here keeps the test body from running without a screen.
    void SetUp() override { ASSERT_TRUE(screen.Attach(world())); }
    // A capture that yields nothing becomes an empty image.
    platform::PixelImage Shoot(const char* name) {
        auto image = screen.Shot(name);
        return image ? *image : platform::PixelImage();
    }
    // Pixels near the colour in a box of the screen around (cx, cy), top-down rows.
    static int Count(const platform::PixelImage& image, int cx, int cy, int half, Color32 c) {
        int n = 0;
        // Samples every second pixel both ways, so a half size of 110 gives 110 x 110 = 12100
        // samples and one of 20 gives 400. Rows are counted from the top here, while the image is
        // asked from the bottom, hence 1920 - y.
        for (int y = cy - half; y < cy + half; y += 2)
            for (int x = cx - half; x < cx + half; x += 2)
                n += Color32::Distance(image.PixelAtScreen(x, 1920 - y), c) < 40;
        return n;
    }

    platform::testing::ScreenCapture screen;
};

TEST_F(EmojiScreenshotTest, NineFacesEachWithItsOwnFeatures) {
    world().BeginConstruction();
    platform::GameObject* canvas = scene_view::ScreenCanvas("Emoji", 5);
    scene_view::Picture(scene_view::Stretched("Backdrop", canvas->transform()), {40, 34, 86});
    std::vector<EmojiFace*> faces;
    // A 3 x 3 grid in canvas units with y pointing up: face 0 is at (-320, 360), face 4 in the
    // middle.
    for (int i = 0; i < 9; ++i) {
        const float x = static_cast<float>((i % 3) - 1) * 320;
        const float y = static_cast<float>(1 - i / 3) * 360;
        auto* rect = scene_view::Element("Face", canvas->transform(), {x, y}, {260, 260});
        faces.push_back(rect->gameObject()->AddComponent<EmojiFace>());
    }
    world().EndConstruction();
    // The casts rely on the enum running from 0 to 8 without gaps.
    for (int i = 0; i < 9; ++i)
        faces[static_cast<std::size_t>(i)]->SetType(static_cast<EmojiType>(i));
    Step();
    platform::PixelImage image = Shoot("emoji.png");

    std::set<std::string> looks;
    for (int i = 0; i < 9; ++i) {
        // The same grid in pixels with y pointing down, so the vertical offset is subtracted: face
        // 0 is centred on (220, 600).
        const int cx = 540 + ((i % 3) - 1) * 320;
        const int cy = 960 - (1 - i / 3) * 360;
        SCOPED_TRACE(i);
        // 1200 is about a tenth of the samples, which leaves room for large features. Heart red
        // counts along with the dark colour below, because the heart-eyed face has little else.
        EXPECT_GT(Count(image, cx, cy, 110, EmojiFace::kSkin), 1200) << "a warm face";
        EXPECT_GT(Count(image, cx, cy, 110, EmojiFace::kFeature) +
                      Count(image, cx, cy, 110, EmojiFace::kHeart),
                  60)
            << "dark features";
        // A coarse fingerprint of the face: which cells of a 6 x 6 grid hold features.
        std::string print;
        // Each cell is 40 pixels wide, with centres from cx - 80 to cx + 120. A cell is marked
        // when more than 8 of its 400 samples are dark, giving a string of 36 marks.
        for (int gy = 0; gy < 6; ++gy)
            for (int gx = 0; gx < 6; ++gx)
                print += Count(image, cx - 100 + gx * 40 + 20, cy - 100 + gy * 40 + 20, 20,
                               EmojiFace::kFeature) > 8
                             ? '#'
                             : '.';
        // Equal strings collapse in the set, so nine entries prove that every pair of faces
        // differs.
        looks.insert(print);
    }
    EXPECT_EQ(looks.size(), 9u) << "no two emoji look alike";
}

TEST_F(EmojiScreenshotTest, ABadgeDrawsItsFaceUnlessItHasASpriteForTheType) {
    world().BeginConstruction();
    platform::GameObject* canvas = scene_view::ScreenCanvas("Feedback", 5);
    world().EndConstruction();
    const platform::Sprite* star = platform::SpriteAtlas::Get("star");
    // The list holds PartyFace only, so the requested type alone decides which path Appear takes.
    // List and type are set before it because the choice is made while appearing.
    auto make = [&](EmojiType type) {
        auto* badge = platform::Instantiate(FeedbackView::EmojiBadgeTemplate(), canvas->transform())
                          ->GetComponent<EmojiFeedback>();
        badge->emojiSprites = {{star, EmojiType::PartyFace}};
        badge->SetEmoji(type);
        badge->Appear();
        return badge;
    };
    EmojiFeedback* drawn = make(EmojiType::HeartEyes);
    EmojiFeedback* listed = make(EmojiType::PartyFace);
    Step();
    // Stops here if the template has no face, since the lines below dereference it.
    ASSERT_TRUE(drawn->face.Get() && listed->face.Get());
    EXPECT_EQ(drawn->image->sprite(), nullptr) << "no sprite entry for the type";
    EXPECT_TRUE(drawn->face->gameObject()->activeSelf());
    EXPECT_EQ(drawn->face->Type(), EmojiType::HeartEyes);
    EXPECT_EQ(listed->image->sprite(), star) << "the listed sprite wins";
    EXPECT_FALSE(listed->face->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
