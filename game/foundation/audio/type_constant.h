// One entry of a name picker: the label shown ("Common/ButtonTap") and the value it
// stands for ("ButtonTap").
#pragma once

#include <string>

namespace game {

struct TypeConstant {
    std::string label;
    std::string value;
};

}  // namespace game
