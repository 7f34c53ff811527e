// The menus' test world drawn by the software backend at the design size, with a scratch
// folder for the frames a test writes and reads back.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "game/menus/common/menus_test_fixture.h"
#include "platform/render/pixel_image.h"
#include "platform/render/render_service.h"
#include "platform/render/sdl_software_backend.h"

namespace game::testing {

class MenusScreenshotTest : public MenusTest {
  protected:
    void SetUp() override {
        std::string error;
        backend = platform::SdlSoftwareBackend::Create(1080, 1920, &error);
        ASSERT_TRUE(backend) << error;
        world().Service<platform::RenderService>().SetBackend(backend);
        MenusTest::SetUp();
    }

    // Writes the last frame to the scratch folder under the given name and reads it back.
    std::optional<platform::PixelImage> Shot(const char* name) {
        std::string path = dir.File(name);
        EXPECT_TRUE(backend->SaveScreenshot(path));
        std::string error;
        auto image = platform::PixelImage::LoadPng(path, &error);
        EXPECT_TRUE(image) << error;
        return image;
    }

    std::shared_ptr<platform::SdlSoftwareBackend> backend;
    platform::testing::TempDir dir;
};

}  // namespace game::testing
