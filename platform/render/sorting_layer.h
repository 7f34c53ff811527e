// The ordered list of sorting layers: renderers and canvases name one, lower layers
// are drawn first. The list is fixed for the process; unknown names sort as "Default".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SortingLayer {
  public:
    // Back to front: "Background", "Default", "Foreground", "UI", "Popup", "Overlay".
    static const std::vector<std::string>& layers();
    // Position of the layer in the list; the value of "Default" for an unknown name.
    static int GetLayerValueFromName(std::string_view name);
    static bool IsValid(std::string_view name);
};

}  // namespace platform
