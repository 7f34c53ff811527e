// Console level of the framework logger: what reaches the console, from errors only up
// to every line, or nothing.
#pragma once

namespace framework {

enum class KestoLogLevel { NONE = -1, ERROR = 0, WARNING = 1, DEBUG = 2 };

}  // namespace framework
