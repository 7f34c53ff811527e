/*
 * Checks typed field reads against one shared document, kDoc. Values that fit are read through
 * GetOr with a fallback that differs from the stored value, so a failed read shows up as a
 * mismatch. Failures run as a table in which Reader wraps each read in a closure that hides its
 * target type, so reads into numbers, booleans and strings can share one list. The expected error
 * texts are compared whole, which makes their wording part of what is tested.
 */
#include "platform/json/json_field.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Some entries serve both sides: big is past a 32-bit int but fits 64 bits, huge is past float but
// fits double, and half fits float but not int.
const nlohmann::json kDoc = nlohmann::json::parse(R"({
    "flag": true, "count": 7, "whole": 3.0, "half": 2.5, "big": 5000000000,
    "negative": -4, "huge": 1e300, "name": "kesto", "list": [1], "obj": {"x": 1}, "nothing": null
})");

TEST(JsonFieldTest, ReadsEachTypeFromTheValuesThatFit) {
    EXPECT_EQ(JsonField::GetOr(kDoc, "flag", false), true);
    EXPECT_EQ(JsonField::GetOr(kDoc, "count", 0), 7);
    EXPECT_EQ(JsonField::GetOr(kDoc, "whole", 0), 3);
    EXPECT_EQ(JsonField::GetOr(kDoc, "negative", 0), -4);
    // The type is spelled out because the fallback 0 would make T an int, which cannot hold big.
    EXPECT_EQ(JsonField::GetOr<std::int64_t>(kDoc, "big", 0), 5000000000);
    EXPECT_EQ(JsonField::GetOr(kDoc, "half", 0.0f), 2.5f);
    EXPECT_EQ(JsonField::GetOr(kDoc, "count", 0.0), 7.0);
    EXPECT_EQ(JsonField::GetOr(kDoc, "huge", 0.0), 1e300);
    EXPECT_EQ(JsonField::GetOr<std::string>(kDoc, "name", ""), "kesto");
    EXPECT_NE(JsonField::FindArray(kDoc, "list"), nullptr);
    EXPECT_NE(JsonField::FindObject(kDoc, "obj"), nullptr);
    EXPECT_EQ(JsonField::FindObject(kDoc, "list"), nullptr);
}

struct WrongCase {
    const char* key;
    const char* error;
    std::function<bool(std::string*)> read;  // reads kDoc[key] into a typed value
};

// The closure keeps the pointer, not the text, so key must outlive it; the table passes string
// literals.
template <class T>
std::function<bool(std::string*)> Reader(const char* key) {
    return [key](std::string* error) {
        // Starts as zero, false or empty. Comparing with the copy afterwards catches a partial
        // write, such as 2 stored for 2.5 before the read is refused.
        T value{};
        T before = value;
        bool ok = JsonField::Get(kDoc, key, value, error);
        EXPECT_EQ(value, before) << "a failed read must leave the value alone";
        return ok;
    };
}

class JsonFieldWrongTest : public ::testing::TestWithParam<WrongCase> {};

TEST_P(JsonFieldWrongTest, ReportsMissingOrWrongTypedFieldsByName) {
    const WrongCase& c = GetParam();
    std::string error;
    EXPECT_FALSE(c.read(&error));
    EXPECT_EQ(error, c.error);
}

// The index in the generated name keeps names unique when a key is used twice: count gives both
// 2_count and 4_count.
INSTANTIATE_TEST_SUITE_P(
    Fields, JsonFieldWrongTest,
    ::testing::Values(
        WrongCase{"absent", "field \"absent\" is missing", Reader<int>("absent")},
        WrongCase{"name", "field \"name\" is a string, expected an integer", Reader<int>("name")},
        WrongCase{"count", "field \"count\" is an integer, expected a string",
                  Reader<std::string>("count")},
        WrongCase{"flag", "field \"flag\" is a boolean, expected a number", Reader<float>("flag")},
        WrongCase{"count", "field \"count\" is an integer, expected a boolean",
                  Reader<bool>("count")},
        WrongCase{"nothing", "field \"nothing\" is null, expected a string",
                  Reader<std::string>("nothing")},
        WrongCase{"half", "field \"half\" holds 2.5, which is not an integer in range",
                  Reader<int>("half")},
        WrongCase{"big", "field \"big\" holds 5000000000, which is not an integer in range",
                  Reader<int>("big")},
        WrongCase{"huge", "field \"huge\" holds 1e+300, which is not a number in range",
                  Reader<float>("huge")},
        WrongCase{"obj", "field \"obj\" is an object, expected an integer",
                  Reader<std::int64_t>("obj")}),
    [](const auto& info) { return std::to_string(info.index) + "_" + info.param.key; });

TEST(JsonFieldTest, ReadingFromANonObjectIsMissingNotACrash) {
    nlohmann::json array = nlohmann::json::array({1, 2});
    int value = 5;
    EXPECT_EQ(JsonField::Read(array, "a", value), JsonFieldStatus::Missing);
    EXPECT_EQ(JsonField::Read(nlohmann::json{{"a", "x"}}, "a", value), JsonFieldStatus::WrongType);
    std::string error;
    // A default-constructed json is null, and the message then names the container's kind, which
    // the plain "is missing" text for an object does not.
    EXPECT_FALSE(JsonField::Get(nlohmann::json(), "a", value, &error));
    EXPECT_EQ(error, "field \"a\" is missing: the container is null, not an object");
    EXPECT_EQ(value, 5);
}

}  // namespace
}  // namespace platform
