/*
 * Formats an id as readable text according to its kind; text ids are quoted, so the integer 5 and
 * the text "5" stay distinct.
 */
#include "platform/tween/tween_id.h"

#include <fmt/format.h>

namespace platform {

std::string TweenId::ToString() const {
    switch (kind_) {
        case Kind::None:
            return "none";
        case Kind::Int:
            return fmt::format("{}", number_);
        case Kind::String:
            return fmt::format("\"{}\"", text_);
        case Kind::Object:
            return fmt::format("object {}", number_);
        case Kind::Pointer:
            return fmt::format("{}", pointer_);
    }
    return "none";
}

}  // namespace platform
