/*
 * Checks version comparison over a table of text pairs, then exact text equality. Each table row
 * is compared in both directions, so a row also covers its mirror image and needs listing once.
 * The rows mix ordinary versions with malformed, signed, grouped and out-of-range pieces.
 */
#include "framework/util/kesto_version_utils.h"

#include <string>

#include <gtest/gtest.h>

namespace framework {
namespace {

struct VersionCase {
    const char* a;
    const char* b;
    int expected;
};

class CompareVersionsTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(CompareVersionsTest, ComparesPieceByPiece) {
    const VersionCase& c = GetParam();
    EXPECT_EQ(KestoVersionUtils::CompareVersions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    // The comparison is antisymmetric.
    EXPECT_EQ(KestoVersionUtils::CompareVersions(c.b, c.a), -c.expected) << c.b << " vs " << c.a;
}

// A malformed piece is replaced by 0 and the rest still counts: "1.a" equals "1.0" but is older
// than "1.1". One bad character spoils the whole piece, so "0x10" and "1e2" give 0 rather than the
// digits before the letter.
INSTANTIATE_TEST_SUITE_P(
    Versions, CompareVersionsTest,
    ::testing::Values(VersionCase{"1.2", "1.2.0", 0}, VersionCase{"1.10", "1.9", 1},
                      VersionCase{"1.0.0", "1.0.1", -1}, VersionCase{"2.0_internal", "2.0", 0},
                      VersionCase{"1_internal.5_internal", "1.5", 0}, VersionCase{"1.a", "1.0", 0},
                      VersionCase{"1.a", "1.1", -1}, VersionCase{"", "9.9", 0},
                      VersionCase{"1..3", "1.0.3", 0}, VersionCase{"1.3.", "1.3", 0},
                      VersionCase{" 2 . 1 ", "2.1", 0}, VersionCase{"1.(2)", "1.-2", 0},
                      VersionCase{"1.2-", "1.-2", 0}, VersionCase{"1.-1", "1.0", -1},
                      VersionCase{"1,000.0", "1000", 0},
                      VersionCase{"1.2147483647", "1.2147483646", 1},
                      // Over-long and otherwise out-of-range pieces count as 0.
                      VersionCase{"1.2147483648", "1.0", 0},
                      VersionCase{"1.99999999999999999999999", "1.0", 0},
                      VersionCase{"1.-2147483648", "1.-2147483647", -1},
                      VersionCase{"1.+-3", "1.0", 0}, VersionCase{"1.(3", "1.0", 0},
                      VersionCase{"1.0x10", "1.0", 0}, VersionCase{"1.1e2", "1.0", 0},
                      VersionCase{"10.0.0", "9.99.99", 1}, VersionCase{"0.0.0", "1.0.0", -1}));

// Both texts have 5001 pieces and differ in the last one, so the result 1 needs the comparison to
// reach the very end.
TEST(CompareVersionsTest, AVeryLongVersionIsStillCompared) {
    std::string many;
    for (int i = 0; i < 5000; ++i)
        many += "1.";
    EXPECT_EQ(KestoVersionUtils::CompareVersions(many + "2", many + "1"), 1);
}

TEST(IsEqualVersionTest, ExactTextEquality) {
    EXPECT_TRUE(KestoVersionUtils::IsEqualVersion("1.0", "1.0"));
    // CompareVersions would treat this pair as equal, because it fills the missing piece with 0.
    EXPECT_FALSE(KestoVersionUtils::IsEqualVersion("1.0", "1.0.0"));
    EXPECT_FALSE(KestoVersionUtils::IsEqualVersion("1.0a", "1.0A"));
}

}  // namespace
}  // namespace framework
