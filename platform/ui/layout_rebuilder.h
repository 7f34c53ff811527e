// The layout pass over one UI tree: sizes are gathered children first, then set parents
// first; the whole pass runs for widths, then again for heights.
#pragma once

namespace platform {

class RectTransform;

class LayoutRebuilder {
  public:
    static void Rebuild(RectTransform* root);
};

}  // namespace platform
