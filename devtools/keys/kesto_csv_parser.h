// Reads a key sheet into its rows (GameKeysData), in file order, header skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/keys/game_keys_data.h"

namespace devtools {

template <class T>
class KestoParser {
  public:
    virtual ~KestoParser() = default;
    virtual T Parse(const std::optional<std::string_view>& asset) = 0;
};

class KestoCsvParser : public KestoParser<std::vector<GameKeysData>> {
  public:
    static constexpr int kRequiredColumns = 4;

    std::vector<GameKeysData> Parse(const std::optional<std::string_view>& asset) override;
    // Problems of the last Parse (bad lines, too few columns), one message each.
    const std::vector<std::string>& Problems() const { return problems; }

  private:
    std::vector<std::string> problems;
};

}  // namespace devtools
