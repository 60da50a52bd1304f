// A scenario reply that sends back what the request carried: the bytes each
// match field read, and the echo fields of a reply filled with them.
#include <gtest/gtest.h>

#include "testserver/Scenario.h"

using nlohmann::json;
using testserver::Bytes;

namespace {

// Checks how bytes read from a request find their way into a reply. matchFields walks a body
// against a pattern and keeps the raw bytes of each top-level field; echoFields then puts those
// bytes where a reply names them by index, and encodeFields writes the result. The last test loads
// whole rules and expects an index the rule's own match cannot supply to be refused at load.
Bytes bytesOf(const json& fields) {
    Bytes out;
    std::string error;
    EXPECT_TRUE(testserver::encodeFields(fields, out, error)) << error;
    return out;
}

std::string hexOf(const Bytes& b) { return testserver::toHex(b.data(), b.size()); }

TEST(ScenarioEcho, EachMatchFieldKeepsTheBytesItRead) {
    // A chat request: the line, a byte, a repeat of two shorts.
    const Bytes body = bytesOf(json::parse(R"([{"text": "hi"}, {"i8": 5}, {"i16": 1}, {"i16": 2}])"));
    testserver::MatchedFields read;
    size_t used = 0;
    std::string why;
    // A null takes whatever value is there. The repeat counts as one field, so both shorts land
    // together in read[2] and four written fields give three entries.
    ASSERT_TRUE(
        testserver::matchFields(json::parse(R"([{"text": null}, {"i8": 5}, {"repeat": 2, "fields": [{"i16": null}]}])"),
                                body, used, why, &read))
        << why;
    EXPECT_EQ(used, body.size());
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(hexOf(read[0]), "02006869");
    EXPECT_EQ(hexOf(read[1]), "05");
    EXPECT_EQ(hexOf(read[2]), "01000200");
}

TEST(ScenarioEcho, AReplyCarriesTheEchoedFieldsWhereverTheyStand) {
    const testserver::MatchedFields read{{0x02, 0x00, 0x68, 0x69}, {0x05}};
    // Echo 0 stands after a plain field and echo 1 inside a repeat, which writes its byte twice:
    // 05 becomes 0505.
    json frames = json::parse(R"([{"op": 1285, "body": [{"bool": false}, {"echo": 0}]},
                                  {"op": 313, "body": [{"repeat": 2, "fields": [{"echo": 1}]}]}])");
    std::string error;
    ASSERT_TRUE(testserver::echoFields(frames, read, error)) << error;
    Bytes out;
    ASSERT_TRUE(testserver::encodeFields(frames[0]["body"], out, error)) << error;
    EXPECT_EQ(hexOf(out), "0002006869");
    out.clear();
    ASSERT_TRUE(testserver::encodeFields(frames[1]["body"], out, error)) << error;
    EXPECT_EQ(hexOf(out), "0505");

    // Two fields were read, so 1 is the last valid index and 2 is the first one beyond it.
    json beyond = json::parse(R"([{"op": 1285, "body": [{"echo": 2}]}])");
    EXPECT_FALSE(testserver::echoFields(beyond, read, error));
    EXPECT_NE(error.find("echo"), std::string::npos) << error;
}

TEST(ScenarioEcho, ARuleEchoingAFieldItsMatchLacksIsRefused) {
    const struct {
        const char* rule;
        bool loads;
    } cases[] = {
        {R"({"op": 1285, "match": [{"text": null}], "actions": [{"send": {"op": 1285, "body": [{"echo": 0}]}}]})",
         true},
        {R"({"op": 1285, "match": [{"text": null}], "actions": [{"send": {"op": 1285, "body": [{"echo": 1}]}}]})",
         false},
        {R"({"op": 1285, "actions": [{"send": {"op": 1285, "body": [{"echo": 0}]}}]})", false},
        {R"({"op": 1285, "match": [{"text": null}], "actions": [{"send": {"op": 1285, "body": [{"echo": -1}]}}]})",
         false},
    };
    for (const auto& c : cases) {
        testserver::Scenario scenario;
        std::string error;
        const json doc = {{"game", {{"on", json::array({json::parse(c.rule)})}}}};
        EXPECT_EQ(testserver::loadScenario(doc, scenario, error), c.loads) << c.rule << ": " << error;
        if (c.loads) {
            ASSERT_EQ(scenario.rules.size(), 1u);
            // Loading marks the action as one that echoes.
            EXPECT_TRUE(scenario.rules[0].actions[0].echoes);
        }
    }
}

}  // namespace
