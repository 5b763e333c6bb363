/*
 * Pins percent-encoding: dots and tildes stay, while slashes and UTF-8 bytes become upper-case
 * hex.
 */
#include "platform/net/Url.h"

#include <gtest/gtest.h>

TEST(Url, PercentEncodingKeepsATextOneSegment) {
    EXPECT_EQ(engine::PercentEncode("com.lumo.busmissions.json"), "com.lumo.busmissions.json");
    EXPECT_EQ(engine::PercentEncode("a/../b?c#d&e f%~\xC3\xBC"),
              "a%2F..%2Fb%3Fc%23d%26e%20f%25~%C3%BC");
}
