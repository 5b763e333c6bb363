/*
 * Checks that numbers become the shortest text that reads back as the same value, whatever the
 * global locale is.
 */
#include <gtest/gtest.h>

#include <limits>
#include <locale>

#include "platform/base/NumberText.h"

namespace {

TEST(NumberText, ShortestTextThatReadsBack) {
    const std::vector<std::pair<float, std::string>> floats = {
        {500, "500"},
        {750.5f, "750.5"},
        {0.1f, "0.1"},
        {-3, "-3"},
        {0, "0"},
        {1000000, "1000000"},
        {123456.7f, "123456.7"},
        {1e-5f, "0.00001"},
        {1e-6f, "1e-06"},
        {1e15f, "1e+15"},
        {-2.5e-7f, "-2.5e-07"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {std::numeric_limits<float>::quiet_NaN(), "nan"}};
    for (const auto& [value, text] : floats)
        EXPECT_EQ(engine::NumberText(value), text) << text;
    // Float and double need different lengths: 0.1f is "0.1" as a float, but widened to double it
    // takes 17 digits to tell it from its neighbours.
    EXPECT_EQ(engine::NumberText(0.1), "0.1");
    EXPECT_EQ(engine::NumberText(0.30000000000000004), "0.30000000000000004");
    EXPECT_EQ(engine::NumberText(double{0.1f}), "0.10000000149011612");
}

// A player's locale with a decimal comma changes nothing.
TEST(NumberText, IgnoresTheLocale) {
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale owns the new facet and deletes it. The global locale applies to the whole
    // process, so the previous one is put back for later tests.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
    EXPECT_EQ(engine::NumberText(750.5f), "750.5");
    std::locale::global(previous);
}

}  // namespace
