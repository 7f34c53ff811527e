// Scripted taps (the --taps file): one tap a line, "frame x y", the frame number and a
// point in design coordinates (1080 x 1920, origin at the bottom left, y up). Blank
// lines and lines starting with '#' are skipped; a bad line is logged with its number,
// escaped and cut, and skipped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace platform {

struct ScriptedTap {
    std::int64_t frame = 0;  // the frame whose input poll presses the finger
    Vector2 design;
};

class TapScript {
  public:
    // A larger file is refused: a script of a long run is a few megabytes.
    static constexpr std::size_t kMaxFileBytes = 64u * 1024u * 1024u;
    // The first that many bad lines are logged one by one, the rest counted once.
    static constexpr std::size_t kLoggedBadLines = 20;

    // The taps of the text, in file order; source names it in the log.
    static std::vector<ScriptedTap> Parse(std::string_view text, std::string_view source);
    // False (and an error) when the path is a folder, the file cannot be read or is
    // larger than kMaxFileBytes.
    static bool Load(const std::string& path, std::vector<ScriptedTap>& out);
};

}  // namespace platform
