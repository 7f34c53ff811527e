// The shape atlas generator the build runs: draws every shape once and writes the picture
// and the layout into the folder given, where the game loads them at start.
//   kesto_atlas_generator <folder>
#include <cstdio>
#include <string>

#include "platform/render/atlas_drawing.h"
#include "platform/render/atlas_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kesto_atlas_generator <folder>\n");
        return 2;
    }
    std::string error;
    if (!platform::AtlasFile::Write(platform::AtlasDrawing::Draw(), argv[1], error)) {
        std::fprintf(stderr, "kesto_atlas_generator: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
