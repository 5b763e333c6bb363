/*
 * Puts a fake xdg-open in a temporary folder at the front of the PATH, opens a link through the
 * system opener and compares what the fake wrote down with the link. The script may finish after
 * the call returns, so the test polls for its file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/res/Assets.h"
#include "platform/window/SystemUrlOpener.h"
#include "support/TempDir.h"

namespace {

TEST(SystemUrlOpenerTest, TheLinkReachesTheOpenerAsOneArgumentThatNoShellReads) {
    testing_support::TempDir bin;
    // An opener that writes down how many arguments it got and the first one.
    bin.Write("xdg-open",
              "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > \"$(dirname \"$0\")/got\"\n");
    chmod((bin.path() + "/xdg-open").c_str(), 0755);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.path() + ":" + path).c_str(), 1);

    // A shell would split this at the space and the semicolon and expand $HOME and the backticks.
    const std::string url = "https://example.com/a b;touch \"$HOME/owned\"&x=`id`";
    ASSERT_TRUE(engine::OpenWithSystem(url));
    std::optional<std::string> got;
    // Gives up after about 200 x 10 ms = 2 s.
    for (int i = 0; i < 200 && !got; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        got = engine::ReadFile(bin.path() + "/got");
        if (got && got->find('\n') == std::string::npos)
            got.reset();  // still being written
    }
    // Put back before the check below, because a failed ASSERT_TRUE leaves the test at once.
    setenv("PATH", path.c_str(), 1);
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, "1\n" + url);
}

}  // namespace
