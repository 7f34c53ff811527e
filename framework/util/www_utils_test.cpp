/*
 * Checks the request builders without sending anything, then the JSON readers on answers made up
 * in memory. One table covers each verb with the kinds of body it takes, a second test follows a
 * record with a field table into its JSON text, and the last reads good and bad bodies back. That
 * last test holds a test world, through which it also looks for the logged warnings.
 */
#include "framework/util/www_utils.h"

#include <string>

#include <gtest/gtest.h>

#include "framework/config/kesto_standard_setup_config_data.h"
#include "platform/testing/test_world.h"

namespace framework {
namespace {

TEST(WWWUtilsTest, BuildersSetMethodBodyAndJsonHeader) {
    // The zero in the middle shows that a byte body is not cut short at the first null.
    const WWWUtils::Bytes bytes{'a', 0, 'b'};
    const nlohmann::json object{{"k", 1}};
    struct Case {
        const char* name;
        platform::HttpRequest request;
        const char* method;
        std::string body;
        bool hasBody;
        bool json;
    };
    // Expected byte bodies are built with an explicit length of 3, because a plain literal
    // conversion would stop after the "a".
    const Case cases[] = {
        {"Get", WWWUtils::Get("https://x/a"), "GET", "", false, false},
        {"PostBytes", WWWUtils::Post("https://x/a", bytes), "POST", std::string("a\0b", 3), true,
         false},
        {"PostText", WWWUtils::Post("https://x/a", "héllo"), "POST", "héllo", true, false},
        {"PostJson", WWWUtils::PostJson("https://x/a", object), "POST", R"({"k":1})", true, true},
        {"PutText", WWWUtils::Put("https://x/a", "t"), "PUT", "t", true, false},
        {"PutBytes", WWWUtils::Put("https://x/a", bytes), "PUT", std::string("a\0b", 3), true,
         false},
        {"PutJson", WWWUtils::PutJson("https://x/a", object), "PUT", R"({"k":1})", true, true},
        {"DeleteBytes", WWWUtils::Delete("https://x/a", bytes), "DELETE", std::string("a\0b", 3),
         true, false},
        {"DeleteText", WWWUtils::Delete("https://x/a", "d"), "DELETE", "d", true, false},
        {"DeleteJson", WWWUtils::DeleteJson("https://x/a", object), "DELETE", R"({"k":1})", true,
         true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.request.url, "https://x/a") << c.name;
        EXPECT_EQ(c.request.method, c.method) << c.name;
        EXPECT_EQ(c.request.body, c.body) << c.name;
        EXPECT_EQ(c.request.hasBody, c.hasBody) << c.name;
        // The builder sets "Content-Type"; looking it up in lower case also checks that header
        // names match whatever their case.
        const std::string* type = c.request.FindHeader("content-type");
        EXPECT_EQ(type != nullptr, c.json) << c.name;
        if (type) {
            EXPECT_EQ(*type, "application/json") << c.name;
        } else {
            // A text or byte body gets no content type by itself, nor any other header.
            EXPECT_TRUE(c.request.headers.empty()) << c.name;
        }
    }
}

TEST(WWWUtilsTest, JsonBodyOfARecordUsesItsKeys) {
    KestoStandardSetupConfigData record;
    record.activeGameSetup = "night";
    platform::HttpRequest request = WWWUtils::PostJson("https://x", record);
    auto sent = nlohmann::json::parse(request.body);
    EXPECT_EQ(sent.at("activeGameSetup"), "night");
    // This field was never set above, so its presence shows that defaults are written too, not
    // just changed values.
    EXPECT_EQ(sent.at("lowFPSThreshold"), 45);
}

TEST(WWWUtilsTest, ResponsesReadAsJsonOrGiveNothing) {
    platform::testing::TestWorld tw;
    auto answer = [](std::string body) {
        platform::HttpResponse r;
        r.result = platform::HttpResult::Success;
        r.body = std::move(body);
        return r;
    };
    EXPECT_EQ(WWWUtils::DeserializeJsonResponse(answer(R"({"a":[1,2]})")),
              (nlohmann::json{{"a", {1, 2}}}));
    EXPECT_EQ(WWWUtils::DeserializeJsonResponse(answer("<html>")), std::nullopt);
    EXPECT_EQ(WWWUtils::DeserializeJsonResponse(answer("")), std::nullopt);
    EXPECT_EQ(
        WWWUtils::DeserializeJsonResponse(answer(std::string(100, '[') + std::string(100, ']'))),
        std::nullopt);  // deeper than the bounded parse takes

    auto record = WWWUtils::DeserializeJsonResponse<KestoStandardSetupConfigData>(
        answer(R"({"qualityUpdateInterval": 7})"));
    EXPECT_EQ(record.QualityUpdateInterval(), 7);
    // The text is valid JSON but a string cannot fill a number field, so the whole record falls
    // back to its default, with an interval of 300.
    auto unfit = WWWUtils::DeserializeJsonResponse<KestoStandardSetupConfigData>(
        answer(R"({"qualityUpdateInterval": "soon"})"));
    EXPECT_EQ(unfit.QualityUpdateInterval(), 300);
    // A vector has no field table, so this takes the nlohmann conversion branch.
    EXPECT_EQ(WWWUtils::DeserializeJsonResponse<std::vector<int>>(answer("[1,2,3]")),
              (std::vector<int>{1, 2, 3}));
    // The conversion of a string to int throws inside the reader, which catches it and returns
    // int{}, that is 0.
    EXPECT_EQ(WWWUtils::DeserializeJsonResponse<int>(answer(R"("x")")), 0);
    // Both warnings come from the calls above: the misfits log the first, the unparsable bodies
    // the second.
    EXPECT_TRUE(tw.LogContains("does not fit", platform::LogLevel::Warning));
    EXPECT_TRUE(tw.LogContains("is not JSON", platform::LogLevel::Warning));
}

}  // namespace
}  // namespace framework
