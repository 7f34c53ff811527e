// The outcome of a validation walk: the messages of every type that failed, in order.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace devtools {

struct ValidationResult {
    // Type name -> its messages in the order added; names in the order first seen.
    std::vector<std::pair<std::string, std::vector<std::string>>> Errors;

    bool IsValid() const { return Errors.empty(); }
    void AddError(const std::string& name, const std::string& message);
    // Appends every error of other, name by name and in order.
    void AddErrors(const ValidationResult& other);
    // The messages under name; empty when none.
    std::vector<std::string> ErrorsOf(const std::string& name) const;
};

}  // namespace devtools
