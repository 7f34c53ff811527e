/*
 * Turns CSV text into a matrix in two passes: a character scan splits it into raw lines and
 * resolves the quoting, then a filter fits each line to the width of the first one that is not
 * blank. Blank lines vanish silently, while short and long ones are logged and recorded as
 * problems. Every line that is kept therefore has exactly as many fields as the header.
 */
#include "devtools/keys/csv_matrix.h"

#include <fmt/format.h>

#include "platform/core/log.h"

namespace devtools {
namespace {

struct RawLine {
    int number = 0;
    std::vector<std::string> fields;
    // Holds while only spaces, tabs and carriage returns were seen. A comma or an opening quote
    // clears it, so ",," is a line of three empty fields and not a blank one.
    bool blank = true;
};

std::vector<RawLine> SplitLines(std::string_view text) {
    std::vector<RawLine> lines;
    RawLine current{1, {}, true};
    std::string field;
    bool quoted = false;
    int lineNumber = 1;
    auto endField = [&] {
        current.fields.push_back(std::move(field));
        field.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                // The line feed stays in the field but still counts, so later lines keep their
                // true sheet numbers.
                if (c == '\n')
                    ++lineNumber;
                field += c;
            }
            continue;
        }
        // A quote opens a quoted field only at its start; in a"b it is kept as an ordinary
        // character.
        if (c == '"' && field.empty()) {
            quoted = true;
            current.blank = false;
        } else if (c == ',') {
            current.blank = false;
            endField();
        } else if (c == '\n') {
            if (!field.empty() && field.back() == '\r')
                field.pop_back();
            endField();
            lines.push_back(std::move(current));
            current = RawLine{++lineNumber, {}, true};
        } else {
            if (c != '\r' && c != ' ' && c != '\t')
                current.blank = false;
            field += c;
        }
    }
    if (!field.empty() && field.back() == '\r')
        field.pop_back();
    // Text after the last line feed forms a line too. If there is none, this adds a blank line,
    // which the caller drops.
    endField();
    lines.push_back(std::move(current));
    return lines;
}

}  // namespace

CsvMatrix TextResourceExtension::CreateCsvMatrix(const std::optional<std::string_view>& csv) {
    CsvMatrix matrix;
    if (!csv) {
        platform::Log::Error("CSV File is null.");
        return matrix;
    }
    for (RawLine& line : SplitLines(*csv)) {
        if (line.blank)
            continue;
        if (matrix.lines.empty()) {
            matrix.columns = static_cast<int>(line.fields.size());
        } else if (static_cast<int>(line.fields.size()) < matrix.columns) {
            std::string problem =
                fmt::format("CSV line {} has {} fields, the header has {}; the line is skipped.",
                            line.number, line.fields.size(), matrix.columns);
            platform::Log::Error(problem);
            matrix.problems.push_back(std::move(problem));
            continue;
        } else if (static_cast<int>(line.fields.size()) > matrix.columns) {
            std::string problem = fmt::format(
                "CSV line {} has {} fields, the header has {}; the extra fields are ignored.",
                line.number, line.fields.size(), matrix.columns);
            platform::Log::Warning(problem);
            matrix.problems.push_back(std::move(problem));
            line.fields.resize(static_cast<std::size_t>(matrix.columns));
        }
        matrix.lines.push_back(CsvMatrix::Line{line.number, std::move(line.fields)});
    }
    return matrix;
}

}  // namespace devtools
