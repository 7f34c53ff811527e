// The menus' test world drawn by the software backend at the design size, with a scratch
// folder for the frames a test writes and reads back.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "game/menus/common/menus_test_fixture.h"
#include "platform/render/color32.h"
#include "platform/render/pixel_image.h"
#include "platform/render/sdl_software_backend.h"
#include "platform/testing/screen_capture.h"

namespace game::testing {

class MenusScreenshotTest : public MenusTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(screen.Attach(world()));
        backend = screen.backend();
        MenusTest::SetUp();
    }

    // Writes the last frame to the scratch folder under the given name and reads it back.
    std::optional<platform::PixelImage> Shot(const char* name) { return screen.Shot(name); }
    // A design point of the 1080 x 1920 frame, from the screen's centre with y up.
    static void Expect(const platform::PixelImage& image, float x, float y, platform::Color32 want,
                       const char* what) {
        EXPECT_TRUE(platform::testing::PixelNear(image, x, y, want, what));
    }

    platform::testing::ScreenCapture screen;
    platform::SdlSoftwareBackend* backend = nullptr;
    const platform::testing::TempDir& dir = screen.dir();
};

}  // namespace game::testing
