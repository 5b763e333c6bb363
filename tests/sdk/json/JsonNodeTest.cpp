#include "platform/json/JsonNode.h"

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::JsonNode;

TEST(JsonNodeTest, ParsesExactlyOneJsonValue) {
    const std::string deep(100000, '[');
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"{}", true},
        {" {\"a\": [1, 2.5, \"x\", null]}\n", true},
        {"\"text\"", true},
        {"null", true},
        {deep + std::string(100000, ']'), true},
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
    struct Case {
        std::vector<Step> path;
        bool present;
        bool asBool;
        std::optional<std::string> text;
        std::size_t count;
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
        JsonNode node = *root;
        std::string where = "root";
        for (const Step& step : c.path) {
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
        const auto root = JsonNode::Parse(R"({"Group1": ["com.lumo.a", "com.lumo.b"]})");
        ASSERT_TRUE(root.has_value());
        group = (*root)["Group1"];
    }
    EXPECT_EQ(group.Count(), 2u);
    EXPECT_EQ(group[1].AsText(), "com.lumo.b");
}

}  // namespace
