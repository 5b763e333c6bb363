/*
 * Checks ParseJson from two sides: accepted text has to give the same document as nlohmann's own
 * parser, and refused text has to give no document and a message with the expected cause. Nested
 * builds the input that probes the depth limit.
 */
#include "platform/base/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Json = nlohmann::ordered_json;

// Nested(3) is "[[[]]]", so `depth` is the number of arrays open at once.
std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// The one-pass parse builds what the library's own parser builds: member order, a repeated key
// (its first place, its last value), the three kinds of number, escapes, values at the top.
TEST(ParseJson, BuildsTheDocumentTheLibraryWould) {
    for (const std::string text :
         {R"({"b": 1, "a": [true, null, {"c": [], "d": {}}], "b": -2, "e": [[1, [2]], 3]})",
          R"([18446744073709551615, -9223372036854775808, 1.5e3, -0, 0.1, 1e308])",
          R"("caf\u00e9 \ud83d\ude8c \"quoted\"")", "42", "null", " [ ] ",
          R"({"objects": [{"id": "1", "children": [{"id": "2"}, {"id": "3"}], "x": 1}]})"}) {
        SCOPED_TRACE(text);
        std::string error;
        const auto parsed = engine::ParseJson(text, error);
        ASSERT_TRUE(parsed) << error;
        const Json expected = Json::parse(text);
        // The dump tells 1500.0 from 1500, which the comparison below takes as equal, and so also
        // pins the kind of each number.
        EXPECT_EQ(parsed->dump(), expected.dump());
        EXPECT_EQ(*parsed, expected);
        EXPECT_TRUE(error.empty());
    }
}

TEST(ParseJson, RefusesBadTextTooDeepNestingAndNumbersPastADouble) {
    struct Case {
        std::string text;
        std::string error;
    };
    for (const Case& c : {
             Case{R"({"a": 1,})", "syntax error while parsing object key"},
             Case{R"([1, 2] 3)",
                  "syntax error while parsing value - unexpected number literal; "
                  "expected end of input"},
             Case{"", "unexpected end of input"},
             Case{"[1e999]", "number overflow"},
             Case{Nested(engine::kMaxJsonDepth + 1), "values nested deeper than 128"},
             Case{"{\"a\": " + Nested(engine::kMaxJsonDepth) + "}",
                  "values nested deeper than 128"},
         }) {
        SCOPED_TRACE(c.text.substr(0, 40));
        std::string error;
        EXPECT_FALSE(engine::ParseJson(c.text, error));
        // Only a part of the message is matched, so the position the parser reports is left open.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    // Exactly the limit is accepted. One more array, or an object around that many arrays, is
    // refused above.
    EXPECT_TRUE(engine::ParseJson(Nested(engine::kMaxJsonDepth), error)) << error;
}

}  // namespace
