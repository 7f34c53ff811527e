// A small scene that shows the drawing layer at work, for screenshot tests and the
// benchmark: a main camera and an overlay UI camera, a ring of coloured arcs, a sprite
// and a world text. Each part records screen points where a known colour must appear,
// so a test checks a PNG by those points and not by exact bytes. Other layers add
// their own parts (the UI adds its canvas elements) through Expect().
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/scene_manager.h"
#include "platform/render/color32.h"

namespace platform {

class Camera;
class GameObject;
class PixelImage;

struct ExpectedPixel {
    std::string what;
    int x = 0, y = 0;  // screen pixels, bottom-left origin
    Color32 color;
    int tolerance = 48;  // largest channel difference accepted
    // A region (x, y its bottom-left corner) in which at least minCount pixels must
    // match; 0 x 0 checks the single point.
    int width = 0, height = 0;
    int minCount = 1;
};

class DemoScene {
  public:
    // Colours of the parts, also what the checks expect.
    static constexpr Color32 kBackground{24, 26, 33, 255};
    static constexpr Color32 kArcColors[4] = {
        {235, 64, 52, 255}, {52, 168, 235, 255}, {250, 200, 40, 255}, {90, 210, 90, 255}};
    static constexpr Color32 kSpriteColor{200, 80, 220, 255};
    static constexpr Color32 kTextColor{255, 255, 255, 255};

    // Builds into the current world (objects land in the scene being built or the
    // active one). The screen size is the application's.
    DemoScene();

    // Each part may be left out; BuildWorld() adds all four.
    void AddCameras();
    void AddRingOfArcs();
    void AddSprite();
    void AddWorldText();
    void BuildWorld();

    Camera* mainCamera() const { return main_; }
    Camera* uiCamera() const { return ui_; }

    // Records a check at a screen point, or at a world point seen by the main camera.
    void Expect(std::string what, Vector2 screenPoint, Color32 color, int tolerance = 48);
    void ExpectWorld(std::string what, Vector3 worldPoint, Color32 color, int tolerance = 48);
    void ExpectRegion(std::string what, int x, int y, int width, int height, Color32 color,
                      int minCount, int tolerance = 48);
    const std::vector<ExpectedPixel>& expectations() const { return expected_; }

    // Checks every recorded point against the picture (scaled when its size differs
    // from the screen's); returns one line per mismatch.
    std::vector<std::string> Check(const PixelImage& image) const;

    // The scene for the build list ("RenderDemo").
    static SceneDef Definition();

  private:
    GameObject* text_ = nullptr;
    Camera* main_ = nullptr;
    Camera* ui_ = nullptr;
    std::vector<ExpectedPixel> expected_;
    int screenWidth_;
    int screenHeight_;
};

}  // namespace platform
