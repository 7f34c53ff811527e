/*
 * Connects a test world to an off-screen renderer and turns its frames into pictures that tests
 * can probe. Attach() must succeed before Shot(), which saves a PNG to the scratch folder and
 * loads it again, so the checks see what was really written.
 */
#include "platform/testing/screen_capture.h"

#include <cstdlib>

#include <fmt/format.h>

#include "platform/render/render_service.h"

namespace platform::testing {

::testing::AssertionResult ScreenCapture::Attach(World& world, int width, int height) {
    // Set first, so the application and the backend agree on the size.
    world.App().screenWidth = width;
    world.App().screenHeight = height;
    std::string error;
    backend_ = SdlSoftwareBackend::Create(width, height, &error);
    if (!backend_)
        return ::testing::AssertionFailure() << "no software backend: " << error;
    world.Service<RenderService>().SetBackend(backend_);
    return ::testing::AssertionSuccess();
}

std::optional<PixelImage> ScreenCapture::Shot(std::string_view name) {
    if (!backend_) {
        ADD_FAILURE() << "no screen attached";
        return std::nullopt;
    }
    const std::string path = dir_.File(name);
    EXPECT_TRUE(backend_->SaveScreenshot(path)) << path;
    // An extra copy: its result is ignored, so a bad folder doesn't fail the test.
    if (const char* keep = std::getenv("KESTO_KEEP_SHOTS"))
        backend_->SaveScreenshot(std::string(keep) + "/" + std::string(name));
    std::string error;
    std::optional<PixelImage> image = PixelImage::LoadPng(path, &error);
    EXPECT_TRUE(image) << error;
    return image;
}

::testing::AssertionResult PixelNear(const PixelImage& image, float x, float y, Color32 want,
                                     const char* what, int tolerance) {
    // On a 1080 x 1920 picture, (-100, 50) reads pixel (440, 1010).
    const Color32 got = image.PixelAtScreen(static_cast<int>(image.width() / 2 + x),
                                            static_cast<int>(image.height() / 2 + y));
    if (Color32::Distance(got, want) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << what
           << fmt::format(" at ({}, {}): got ({}, {}, {}), want ({}, {}, {})", x, y, got.r, got.g,
                          got.b, want.r, want.g, want.b);
}

}  // namespace platform::testing
