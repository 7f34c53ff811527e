// A test world's frames drawn by the software backend, written to a scratch folder and
// read back; also kept in $KESTO_KEEP_SHOTS, when set, for a person to look at.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/world.h"
#include "platform/render/color32.h"
#include "platform/render/pixel_image.h"
#include "platform/render/sdl_software_backend.h"
#include "platform/testing/test_world.h"

namespace platform::testing {

class ScreenCapture {
  public:
    // Draws the world's frames from now on; false, with the reason, when SDL cannot.
    ::testing::AssertionResult Attach(World& world, int width = 1080, int height = 1920);
    // The last frame, written under the name and read back; empty (and a test failure)
    // when either fails.
    std::optional<PixelImage> Shot(std::string_view name);

    SdlSoftwareBackend* backend() const { return backend_.get(); }
    const TempDir& dir() const { return dir_; }

  private:
    std::shared_ptr<SdlSoftwareBackend> backend_;
    TempDir dir_;
};

// The pixel at a point given from the picture's centre, y up, within a colour distance of
// the wanted one; the failure names what was looked at and both colours.
::testing::AssertionResult PixelNear(const PixelImage& image, float x, float y, Color32 want,
                                     const char* what, int tolerance = 14);

}  // namespace platform::testing
