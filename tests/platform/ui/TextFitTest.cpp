#include <gtest/gtest.h>

#include "platform/ui/TextFit.h"

namespace {

using Lines = std::vector<std::string>;

// A font whose every character is as wide as the size and whose lines are 1.2 sizes apart.
float Width(const std::string& line, int size) {
    return static_cast<float>(line.size() * size);
}
float LineHeight(int size) {
    return 1.2f * static_cast<float>(size);
}

TEST(TextFitTest, WrapsAtSpacesThenShrinksUntilTheTextFits) {
    struct Case {
        const char* name;
        const char* text;
        float width, height;
        int size;
        Lines lines;
        int fitted;
    };
    const Case cases[] = {
        {"FitsAsWritten", "Park  here\nnow", 100, 30, 10, {"Park  here", "now"}, 10},
        {"WrapsWhereItIsTooWide", "Park in the bay", 80, 40, 10, {"Park in", "the bay"}, 10},
        // At 20 it takes four lines, 96 high; at 13 two lines are still 31.2 high; 12 fits.
        {"ShrinksWhenWrappingIsNotEnough",
         "Get in the bus",
         100,
         30,
         20,
         {"Get in", "the bus"},
         12},
        {"ALongWordStandsAloneAtTheLeastSize",
         "Checkpointing",
         40,
         100,
         10,
         {"Checkpointing"},
         engine::TextFit::kMinPixelSize},
        {"EmptyStaysEmpty", "", 10, 20, 10, {""}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::FittedText fitted =
            engine::TextFit::Fit(c.text, c.width, c.height, c.size, Width, LineHeight);
        EXPECT_EQ(fitted.lines, c.lines);
        EXPECT_EQ(fitted.pixelSize, c.fitted);
    }
}

}  // namespace
