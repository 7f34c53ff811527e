// AtlasFile: the shape atlas as the generator writes it at build time and the game loads
// it at start: the picture as a PNG and the sprites' layout in a small text file.
//   kesto-shape-atlas 1
//   atlas <width> <height> <sprites>
//   sprite <name> <x> <y> <w> <h> <pivot x> <pivot y> <border l b r t> <n> <x y>...
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/atlas_drawing.h"

namespace platform {

class AtlasFile {
  public:
    static constexpr std::string_view kPictureName = "ShapeAtlas.png";
    static constexpr std::string_view kLayoutName = "ShapeAtlas.outlines";
    // Far above the real layout; a bigger file is damage.
    static constexpr std::size_t kMaxLayoutBytes = 1u << 20;

    // The folder the build writes the atlas to (the KESTO_SHAPE_ATLAS_DIR environment
    // variable, else the build's folder compiled in).
    static std::string Directory();

    // Writes both files; false with error set when either cannot be written.
    static bool Write(const AtlasDrawing& drawing, const std::string& folder, std::string& error);
    // Nothing, with error set, when a file is missing or does not hold a whole atlas.
    static std::optional<AtlasDrawing> Read(const std::string& folder, std::string& error);
    // The layout alone (no pixels), checked against the size in the picture's header.
    static std::optional<AtlasDrawing> ReadLayout(const std::string& folder, std::string& error);
    // Decodes the picture into drawing.pixels; false, with error set, when it cannot.
    static bool ReadPicture(const std::string& folder, AtlasDrawing& drawing, std::string& error);

    // The layout text and its reader, apart from the picture.
    static std::string LayoutText(const AtlasDrawing& drawing);
    static bool ParseLayout(std::string_view text, AtlasDrawing& out, std::string& error);
};

}  // namespace platform
