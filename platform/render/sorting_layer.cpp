/*
 * Finds a layer's index by linear search in one fixed list; an unknown name gets 1, which only
 * IsValid tells apart from a real "Default".
 */
#include "platform/render/sorting_layer.h"

namespace platform {

const std::vector<std::string>& SortingLayer::layers() {
    static const std::vector<std::string> kLayers = {"Background", "Default", "Foreground",
                                                     "UI",         "Popup",   "Overlay"};
    return kLayers;
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& l = layers();
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i] == name)
            return static_cast<int>(i);
    // Must follow the position of "Default" if layers() is reordered.
    return 1;  // "Default"
}

bool SortingLayer::IsValid(std::string_view name) {
    for (const auto& n : layers())
        if (n == name)
            return true;
    return false;
}

}  // namespace platform
