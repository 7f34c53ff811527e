// A key sheet exported as CSV, split into lines and columns. Bad lines are reported with
// their line number and left out instead of aborting the whole sheet.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devtools {

struct CsvMatrix {
    struct Line {
        int number = 0;  // 1-based line of the sheet
        std::vector<std::string> fields;
    };
    int columns = 0;          // fields of the header line
    std::vector<Line> lines;  // header first; empty lines and short lines left out
    std::vector<std::string> problems;
};

class TextResourceExtension {
  public:
    // Fields are separated by commas; a field in double quotes may hold commas, line feeds
    // and doubled quotes. Lines end in LF or CRLF. A missing text gives an empty matrix.
    static CsvMatrix CreateCsvMatrix(const std::optional<std::string_view>& csv);
};

}  // namespace devtools
