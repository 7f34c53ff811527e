// Feeds arbitrary bytes to the scripted-taps reader. Every tap it keeps has a frame of
// zero or more and a finite point.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/input/tap_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::QuietLog();
    for (const platform::ScriptedTap& tap :
         platform::TapScript::Parse(fuzzing::AsText(data, size), "the fuzz input")) {
        fuzzing::Require(tap.frame >= 0);
        fuzzing::Require(std::isfinite(tap.design.x) && std::isfinite(tap.design.y));
    }
    return 0;
}
