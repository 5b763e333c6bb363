#include "platform/base/ProgressLine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Written(bool live) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&buffer, &size);
    engine::ProgressLine line(stream, live);
    line.Set("level 1/13");
    line.Print("[warning] the wallet fell\n");
    line.Clear();
    line.Print("summary\n");
    std::fclose(stream);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

// A console line never lands in the middle of the live line; a pipe gets whole lines only.
TEST(ProgressLine, ALinePrintedWhileItShowsGoesAboveItAndItIsDrawnAgain) {
    EXPECT_EQ(Written(true),
              "\r\033[Klevel 1/13\r\033[K[warning] the wallet fell\n\r\033[Klevel 1/13\r\033[K"
              "summary\n");
    EXPECT_EQ(Written(false), "[warning] the wallet fell\nsummary\n");
}

}  // namespace
