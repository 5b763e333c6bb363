// Base64 as the kept cross-promotion pictures rest in their JSON file: every tail length round
// trips, and texts that are not padded standard Base64 read as nothing.
#include <string>

#include <gtest/gtest.h>

#include "platform/net/Base64.h"

namespace {

std::string Encoded(const std::string& bytes) {
    return engine::Base64Encode(
        {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
}

TEST(Base64Test, RoundTripsEveryTailLength) {
    const std::string all = std::string("\0\xff\x10 binary\x80", 12);
    for (std::size_t length = 0; length <= all.size(); ++length) {
        const std::string bytes = all.substr(0, length);
        EXPECT_EQ(engine::Base64Decode(Encoded(bytes)), bytes) << length;
    }
    EXPECT_EQ(Encoded("Ma"), "TWE=");
    EXPECT_EQ(Encoded("Man"), "TWFu");
}

TEST(Base64Test, RefusesWhatIsNotPaddedBase64) {
    for (const char* text : {"TWE", "TW=u", "T===", "TWE=TWFu", "TW-u", "TWE\n"})
        EXPECT_EQ(engine::Base64Decode(text), std::nullopt) << text;
}

}  // namespace
