// Version texts compared piece by piece ("1.10" is newer than "1.9"), forgiving malformed
// input: a piece that is not a number counts as 0.
#pragma once

#include <string_view>

namespace framework {

class KestoVersionUtils {
  public:
    // -1, 0 or 1 as a is older than, the same as or newer than b. "_internal" is ignored,
    // missing pieces count as 0 (1.2 equals 1.2.0), and an empty text equals anything.
    static int CompareVersions(std::string_view a, std::string_view b);
    // Exact, case-sensitive equality of the texts: 1.0 and 1.0.0 differ here.
    static bool IsEqualVersion(std::string_view a, std::string_view b) { return a == b; }

    // One piece as a 32-bit integer: blanks around it, a leading or trailing sign,
    // parentheses for a negative value and group separators are accepted; anything else,
    // or a value out of range, gives 0.
    static int ParsePiece(std::string_view piece);
};

}  // namespace framework
