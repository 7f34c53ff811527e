#include "platform/ui/graphic.h"

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void Graphic::Awake() { RectTransform::Of(gameObject()); }

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return rectTransform()->canvas(); }

Vector2 Graphic::PreferredSize() const { return {}; }

void Graphic::PopulateMesh(UiMesh& mesh) const {
    Rect r = rectTransform()->rect();
    Color c = DrawColor();
    mesh.AddQuad({{r.xMin(), r.yMin()}, {0, 1}, c}, {{r.xMin(), r.yMax()}, {0, 0}, c},
                 {{r.xMax(), r.yMax()}, {1, 0}, c}, {{r.xMax(), r.yMin()}, {1, 1}, c});
}

}  // namespace platform
