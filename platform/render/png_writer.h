// Writes RGBA pixels as a PNG with unfiltered rows at a chosen deflate level: pictures the
// game reads at every start are written to decode fast rather than to be smallest.
#pragma once

#include <string>

#include "platform/render/color32.h"

namespace platform {

class PngWriter {
  public:
    // Level 1 decodes about three times faster than the default encoder's output.
    static constexpr int kFastDecodeLevel = 1;

    // Written beside the target and renamed over it: a reader never sees half a file.
    // False, with error set, when the picture is empty or cannot be written.
    static bool Write(const std::string& path, int width, int height, const Color32* pixels,
                      int level, std::string& error);
};

}  // namespace platform
