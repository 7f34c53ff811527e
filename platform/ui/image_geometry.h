// Builds the triangles of an image: simple, nine-slice, and filled (horizontal, vertical
// and radial 360) with a fill amount. Positions are in the element's local space; UVs
// come from the sprite's rectangle in its texture (0..1, v down).
#pragma once

#include "platform/core/math.h"
#include "platform/ui/ui_mesh.h"

namespace platform {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts. Horizontal: Left, Right. Vertical: Bottom, Top. Radial: the edge
// the sweep starts from (Bottom, Right, Top, Left).
enum class FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
enum class RadialOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

// Borders of a nine-slice sprite, in design units.
struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

class ImageGeometry {
  public:
    static void Simple(UiMesh& mesh, Rect rect, Rect uv, Color color);
    // The corners keep their border size (shrunk in proportion when the rect is smaller).
    static void Sliced(UiMesh& mesh, Rect rect, Rect uv, Vector2 spriteSize, SliceBorder border,
                       bool fillCenter, Color color);
    // origin: a FillOrigin for the linear methods, a RadialOrigin for the radial one.
    static void Filled(UiMesh& mesh, Rect rect, Rect uv, FillMethod method, int origin,
                       bool clockwise, float amount, Color color);
    // The largest rect of the sprite's aspect inside `rect`, placed by the pivot.
    static Rect PreserveAspect(Rect rect, Vector2 spriteSize, Vector2 pivot);
};

}  // namespace platform
