// Small helpers over sequences, canvases, textures and the clipboard.
#pragma once

#include <string>

namespace platform {
class Canvas;
class Texture2D;
}  // namespace platform

namespace framework {

class Extensions {
  public:
    // Position of the first element the predicate holds for, -1 when none does.
    template <class Sequence, class Predicate>
    static int FindIndex(const Sequence& sequence, Predicate predicate) {
        int index = 0;
        for (const auto& item : sequence) {
            if (predicate(item))
                return index;
            ++index;
        }
        return -1;
    }

    // A height in screen pixels in the canvas's units.
    static float HeightForCanvas(const platform::Canvas& canvas, float height);

    // Writes second at the bottom of combined and first directly above it, each centred
    // horizontally when it is the narrower one. Pixels only: the caller marks the texture
    // changed. False, writing nothing, when combined cannot hold both blocks.
    static bool CombineTextures(platform::Texture2D& combined, const platform::Texture2D& first,
                                const platform::Texture2D& second);

    static void CopyToClipboard(const std::string& text);
};

}  // namespace framework
