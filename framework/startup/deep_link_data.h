// One received deep link: its absolute URL and the name-value pairs of its query, in the
// order they came.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace framework {

class DeepLinkData {
  public:
    using Param = std::pair<std::string, std::string>;

    // The normalised absolute URL.
    std::string Uri;

    const std::vector<Param>& Params() const { return params_; }
    // The value of a parameter of exactly that name.
    std::optional<std::string> GetParam(std::string_view name) const;

    // A new name is added; an existing one is replaced only when overrideExisting is set.
    void AddParam(std::string_view name, std::string_view value, bool overrideExisting);

    // "Deeplink Data : <url>" then "  ***** <name> : <value>" per parameter, on one line.
    std::string ToString() const;

  private:
    std::vector<Param> params_;
};

}  // namespace framework
