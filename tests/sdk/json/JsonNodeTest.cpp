/*
 * Checks the JSON reader: which texts it accepts, what a node answers for each kind of value, how
 * long a node stays usable and what it logs. Lookups are chained from the root, and a step that
 * finds nothing gives an absent node that can be stepped into again, so callers need no check in
 * between. Reading a value as the wrong type gives the same fallback as an absent one, but also a
 * warning.
 */
#include "platform/json/JsonNode.h"

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "support/CapturedLog.h"

namespace {

using engine::JsonNode;

TEST(JsonNodeTest, ParsesExactlyOneJsonValue) {
    // Far past the limit of 128, so a reader that recursed once per bracket without a limit could
    // run out of stack.
    const std::string deep(100000, '[');
    // As deep as any reader of the game accepts, and one more.
    const std::string deepest = std::string(128, '[') + std::string(128, ']');
    const std::string tooDeep = std::string(129, '[') + std::string(129, ']');
    struct Case {
        std::string text;
        bool valid;
    };
    // The object around a value counts as a level, so the 128 brackets that pass alone fail inside
    // {"a": ...}. A trailing comma, a second value, single quotes and a comment are refused, and
    // so are 1e999, which is too large for a double, and a string with the byte ff, which is not
    // UTF-8.
    const Case cases[] = {
        {"{}", true},
        {" {\"a\": [1, 2.5, \"x\", null]}\n", true},
        {"\"text\"", true},
        {"null", true},
        {deepest, true},
        {"{\"a\": " + deepest + "}", false},
        {tooDeep, false},
        // A deep value followed by more keys, as an ads document from a hostile server.
        {"{\"AdType\": " + deep + std::string(100000, ']') + ", \"LumoLogs\": true}", false},
        {"", false},
        {"   ", false},
        {"{", false},
        {deep, false},
        {"{\"a\": }", false},
        {"{\"a\": 1,}", false},
        {"{} {}", false},
        {"{'a': 1}", false},
        {"// note\n{}", false},
        {"[1e999]", false},
        {"\"\xff\"", false},
    };
    // Cut to 40 characters, as some of the texts are over 100000 long.
    for (const Case& c : cases) {
        EXPECT_EQ(JsonNode::Parse(c.text).has_value(), c.valid) << c.text.substr(0, 40);
    }
}

TEST(JsonNodeTest, ReadsValuesAndFallsBackForMissingKeysAndOtherTypes) {
    const auto root = JsonNode::Parse(R"({
        "yes": true, "no": false, "text": "Group1", "empty": "", "number": 3, "nothing": null,
        "list": ["com.lumo.a", 2, {"k": "v"}],
        "object": {"zeta": 1, "alpha": 2, "mid": 3}
    })");
    ASSERT_TRUE(root.has_value());

    using Step = std::variant<std::string, std::size_t>;
    // A path from the root and the answers expected at its end. An absent node answers false, no
    // text, 0 and no keys.
    struct Case {
        std::vector<Step> path;
        bool present;
        bool asBool;
        // No value means there is no text here; an empty string is a text and must come back as
        // one.
        std::optional<std::string> text;
        // The number of list elements. An object gives 0 however many members it has, and shows
        // them through its keys.
        std::size_t count;
        // In document order, not sorted: zeta, alpha, mid.
        std::vector<std::string> keys;
    };
    const std::vector<std::string> rootKeys = {"yes",    "no",      "text", "empty",
                                               "number", "nothing", "list", "object"};
    const Case cases[] = {
        {{}, true, false, std::nullopt, 0, rootKeys},
        {{"yes"}, true, true, std::nullopt, 0, {}},
        {{"no"}, true, false, std::nullopt, 0, {}},
        {{"text"}, true, false, "Group1", 0, {}},
        {{"empty"}, true, false, "", 0, {}},
        {{"number"}, true, false, std::nullopt, 0, {}},
        {{"nothing"}, true, false, std::nullopt, 0, {}},
        {{"list"}, true, false, std::nullopt, 3, {}},
        {{"list", 0u}, true, false, "com.lumo.a", 0, {}},
        {{"list", 1u}, true, false, std::nullopt, 0, {}},
        {{"list", 2u, "k"}, true, false, "v", 0, {}},
        {{"object"}, true, false, std::nullopt, 0, {"zeta", "alpha", "mid"}},
        // Absent: missing keys, positions out of range, and asking a value of the wrong kind.
        {{"Yes"}, false, false, std::nullopt, 0, {}},
        {{"missing", "deeper", 0u}, false, false, std::nullopt, 0, {}},
        {{"list", 3u}, false, false, std::nullopt, 0, {}},
        {{"list", "0"}, false, false, std::nullopt, 0, {}},
        {{"object", 0u}, false, false, std::nullopt, 0, {}},
        {{"text", "k"}, false, false, std::nullopt, 0, {}},
        {{"text", 0u}, false, false, std::nullopt, 0, {}},
    };
    for (const Case& c : cases) {
        // Starts again at the root for every case and is replaced by the child at every step. For
        // "missing", "deeper", 0 the first step already gives an absent node, and the other two
        // are taken from that.
        JsonNode node = *root;
        std::string where = "root";
        for (const Step& step : c.path) {
            // A text step is looked up as a key and a number as a position, so "0" does not find
            // the first element of a list.
            if (const auto* key = std::get_if<std::string>(&step)) {
                node = node[*key];
                where.append("[\"").append(*key).append("\"]");
            } else {
                node = node[std::get<std::size_t>(step)];
                where.append("[").append(std::to_string(std::get<std::size_t>(step))).append("]");
            }
        }
        SCOPED_TRACE(where);
        EXPECT_EQ(node.IsPresent(), c.present);
        EXPECT_EQ(node.AsBool(), c.asBool);
        EXPECT_EQ(node.AsText(), c.text);
        EXPECT_EQ(node.Count(), c.count);
        EXPECT_EQ(node.Keys(), c.keys);
    }
}

TEST(JsonNodeTest, NodeKeepsItsDocumentAlive) {
    JsonNode group;
    {
        // The root goes out of scope at the end of this block, so group has to keep the parsed
        // document itself.
        const auto root = JsonNode::Parse(R"({"Group1": ["com.lumo.a", "com.lumo.b"]})");
        ASSERT_TRUE(root.has_value());
        group = (*root)["Group1"];
    }
    EXPECT_EQ(group.Count(), 2u);
    EXPECT_EQ(group[1].AsText(), "com.lumo.b");
}

TEST(JsonNodeTest, AValueOfAnotherTypeWarnsOnceNamingItsPathAndType) {
    const auto root = JsonNode::Parse(R"({"AllEnabled": "true", "AdType": {"List": [1]}})");
    ASSERT_TRUE(root.has_value());
    CapturedLog log;
    EXPECT_FALSE((*root)["AllEnabled"].AsBool());
    // The same wrong read again, which must not add a second warning.
    EXPECT_FALSE((*root)["AllEnabled"].AsBool());
    EXPECT_EQ((*root)["AdType"]["List"][0].AsText(), std::nullopt);
    // Gives no text like the read above it, but without a warning.
    EXPECT_EQ((*root)["Missing"].AsText(), std::nullopt);  // absent is not another type
    const std::vector<std::string> expected = {
        R"(JSON value "AllEnabled" is a text, not true or false; it reads as false)",
        R"(JSON value "AdType"."List"[0] is a number, not a text; it reads as no text)"};
    std::vector<std::string> warnings;
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Warning);
        warnings.push_back(line.text);
    }
    // Four reads leave two warnings, in the order of the reads. A path is written with quoted keys
    // joined by dots and with positions in brackets.
    EXPECT_EQ(warnings, expected);
}

}  // namespace
