/*
 * Sends whole key sheets through KestoCsvParser and compares the rows and problems that come back,
 * then calls CreateCsvMatrix directly for a missing text and for line numbering. The sheet cases
 * are a table, so a new one needs only an entry in it.
 */
#include "devtools/keys/csv_matrix.h"

#include <gtest/gtest.h>

#include "devtools/keys/kesto_csv_parser.h"
#include "platform/core/log.h"

namespace devtools {
namespace {

using platform::RuntimePlatform;

struct SheetCase {
    const char* name;
    const char* csv;
    // Compared with the operator== of GameKeysData, which ignores Line, so the entries leave that
    // member at 0.
    std::vector<GameKeysData> rows;
    std::vector<const char*> problems;  // text each reported problem contains
};

const RuntimePlatform kIos = RuntimePlatform::IPhonePlayer;
const RuntimePlatform kAndroid = RuntimePlatform::Android;

const SheetCase kSheets[] = {
    {"CrLfLines",
     "Type,Data,Platform,Value\r\nSdk,Key,iOS,abc\r\nSdk,Key,Android,def\r\n",
     {{"Sdk", "Key", kIos, "abc"}, {"Sdk", "Key", kAndroid, "def"}},
     {}},
    {"HeaderOnly", "Type,Data,Platform,Value", {}, {}},
    {"TrailingLineFeedAndEmptyLines",
     "Type,Data,Platform,Value\n\nSdk,Key,iOS,abc\n\n",
     {{"Sdk", "Key", kIos, "abc"}},
     {}},
    {"ShortLineSkippedWithItsNumber",
     "Type,Data,Platform,Value\nSdk,Key\nSdk,Key,Android Store,def\n",
     {{"Sdk", "Key", kAndroid, "def"}},
     {"line 2 has 2 fields"}},
    {"QuotedCommaAndQuote",
     "Type,Data,Platform,Value\n\"Sdk, Inc\",Key,iOS,\"a,\"\"b\"\"\"\n",
     {{"Sdk, Inc", "Key", kIos, "a,\"b\""}},
     {}},
    {"LongLineReportedAndCut",
     "Type,Data,Platform,Value\nSdk,Key,iOS,abc,extra\n",
     {{"Sdk", "Key", kIos, "abc"}},
     {"line 2 has 5 fields"}},
    {"TooFewColumns", "Type,Data,Platform\nSdk,Key,iOS\n", {}, {"has 3 columns"}},
};

class KeySheetTest : public testing::TestWithParam<SheetCase> {};

TEST_P(KeySheetTest, ParsesRowsAndReportsBadLines) {
    const SheetCase& c = GetParam();
    KestoCsvParser parser;
    std::vector<GameKeysData> rows = parser.Parse(std::string_view(c.csv));
    EXPECT_EQ(rows, c.rows);
    // The count must match before the loop runs, since it indexes Problems() by the expected
    // entries and would read past the end of a shorter list.
    ASSERT_EQ(parser.Problems().size(), c.problems.size());
    for (std::size_t i = 0; i < c.problems.size(); ++i)
        EXPECT_NE(parser.Problems()[i].find(c.problems[i]), std::string::npos)
            << parser.Problems()[i];
}

// The case name becomes part of the test name, for which GoogleTest accepts only letters, digits
// and underscores, without duplicates.
INSTANTIATE_TEST_SUITE_P(Sheets, KeySheetTest, testing::ValuesIn(kSheets),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CsvMatrixTest, MissingTextLogsAndGivesEmptyMatrix) {
    platform::Log::StartCapture();
    CsvMatrix matrix = TextResourceExtension::CreateCsvMatrix(std::nullopt);
    EXPECT_TRUE(platform::Log::CapturedContains("CSV File is null.", platform::LogLevel::Error));
    platform::Log::StopCapture();
    EXPECT_EQ(matrix.columns, 0);
    EXPECT_TRUE(matrix.lines.empty());
}

TEST(CsvMatrixTest, KeepsSheetLineNumbersPastQuotedLineFeeds) {
    CsvMatrix matrix =
        TextResourceExtension::CreateCsvMatrix(std::string_view("A,B\n\"x\ny\",1\n\nshort\n"));
    ASSERT_EQ(matrix.lines.size(), 2u);
    EXPECT_EQ(matrix.lines[1].number, 2);
    EXPECT_EQ(matrix.lines[1].fields[0], "x\ny");
    ASSERT_EQ(matrix.problems.size(), 1u);
    EXPECT_NE(matrix.problems[0].find("line 5"), std::string::npos) << matrix.problems[0];
}

}  // namespace
}  // namespace devtools
