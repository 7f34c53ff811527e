// The authored word list: the words letters spell, written as the JSON array that goes into
// the run configuration's wordList.
#pragma once

#include <string>
#include <vector>

#include "framework/config/json_record.h"

namespace devtools {

class LetterList {
  public:
    std::vector<std::string> words;
    std::string outputJson;

    std::string SerializeJSON();

    static const framework::JsonFields<LetterList>& Fields();
};

}  // namespace devtools
