/*
 * Writes the words as a JSON array, escaping quotes inside them, and keeps the text in outputJson,
 * which a new call overwrites.
 */
#include "devtools/levels/letter_list.h"

namespace devtools {

std::string LetterList::SerializeJSON() {
    outputJson = platform::Json::Dump(framework::JsonCodec<std::vector<std::string>>::Write(words));
    return outputJson;
}

const framework::JsonFields<LetterList>& LetterList::Fields() {
    static const framework::JsonFields<LetterList> fields{
        {"words", &LetterList::words},
        {"outputJson", &LetterList::outputJson},
    };
    return fields;
}

}  // namespace devtools
