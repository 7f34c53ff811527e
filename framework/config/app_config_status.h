// Where the current remote app configuration came from.
#pragma once

namespace framework {

enum class AppConfigStatus { None = 0, Built = 1, Cached = 2, Fetched = 3 };

}  // namespace framework
