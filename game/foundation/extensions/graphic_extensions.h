// Alpha, value and saturation changes of a UI graphic's colour.
#pragma once

namespace platform {
class Graphic;
}

namespace game {

class GraphicExtensions {
  public:
    GraphicExtensions() = delete;

    static void SetAlpha(platform::Graphic* graphic, float a);
    // The colour with its value / saturation replaced (not clamped), alpha kept.
    static void SetColorV(platform::Graphic* graphic, float v);
    static void SetColorS(platform::Graphic* graphic, float s);
};

}  // namespace game
