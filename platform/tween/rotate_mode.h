// How an absolute rotation tween picks its way to the end angle.
#pragma once

namespace platform {

enum class RotateMode {
    Fast = 0,           // the shortest way round (at most 180 degrees)
    FastBeyond360 = 1,  // exactly to the given angle, whole turns included
};

}  // namespace platform
