/*
 * Compares PercentEncode with expected text for plain, reserved, control and non-ASCII bytes.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/net/PercentEncoding.h"

namespace {

TEST(PercentEncodingTest, OnlyUnreservedCharactersStayAsTheyAre) {
    // The text with a zero byte is given its length, 3, because a plain literal would end at "a".
    const std::pair<std::string, std::string> cases[] = {
        {"com.lumo.busmissions", "com.lumo.busmissions"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a&b=c", "a%26b%3Dc"},
        {"x y/../?#%", "x%20y%2F..%2F%3F%23%25"},
        {std::string("a\0b", 3), "a%00b"},
        {"\xc3\xbc\n", "%C3%BC%0A"},
        {"", ""},
    };
    for (const auto& [text, encoded] : cases)
        EXPECT_EQ(engine::PercentEncode(text), encoded) << text;
}

}  // namespace
