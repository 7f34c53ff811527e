/*
 * Maps the lines of a key sheet to rows by column position. The header is checked for its width
 * only, and its names are not compared.
 */
#include "devtools/keys/kesto_csv_parser.h"

#include <fmt/format.h>

#include "devtools/keys/csv_matrix.h"
#include "platform/core/log.h"

namespace devtools {

std::vector<GameKeysData> KestoCsvParser::Parse(const std::optional<std::string_view>& asset) {
    CsvMatrix matrix = TextResourceExtension::CreateCsvMatrix(asset);
    // Replaced on every call and set before the early returns, so skipped lines are reported even
    // when no rows result.
    problems = matrix.problems;
    std::vector<GameKeysData> rows;
    if (matrix.lines.empty())
        return rows;
    if (matrix.columns < kRequiredColumns) {
        std::string problem =
            fmt::format("The key sheet has {} columns; Type, Data, Platform and Value are needed.",
                        matrix.columns);
        platform::Log::Error(problem);
        problems.push_back(std::move(problem));
        return rows;
    }
    // Index 0 is the header. Each line has at least four fields here, because the matrix fits
    // lines to the header width checked above.
    for (std::size_t i = 1; i < matrix.lines.size(); ++i) {
        const CsvMatrix::Line& line = matrix.lines[i];
        GameKeysData row;
        row.Type = line.fields[0];
        row.Data = line.fields[1];
        // The search is case-sensitive: "Android Store" matches, while any text without "Android"
        // becomes IPhonePlayer.
        row.Platform = line.fields[2].find("Android") != std::string::npos
                           ? platform::RuntimePlatform::Android
                           : platform::RuntimePlatform::IPhonePlayer;
        row.Value = line.fields[3];
        while (!row.Value.empty() && row.Value.front() == '\r')
            row.Value.erase(row.Value.begin());
        while (!row.Value.empty() && row.Value.back() == '\r')
            row.Value.pop_back();
        row.Line = line.number;
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace devtools
