// The members of a record that take part in validation: name, marks and getter, with the
// iOS-only and read-only marks. Only members listed here are checked and walked into.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devtools/validation/kesto_validation_attribute.h"
#include "devtools/validation/validated_value.h"

namespace devtools {

struct MemberDescriptor {
    std::string name;
    std::vector<std::shared_ptr<const KestoValidationAttribute>> marks;
    bool iosOnly = false;   // matters on iOS only: the settings validator skips its marks
    bool readOnly = false;  // shown read-only in an editor; no check of its own
    std::function<ValidatedValue(const void* record)> getValue;
};

struct TypeDescriptor {
    std::string name;
    std::vector<MemberDescriptor> members;
};

}  // namespace devtools
