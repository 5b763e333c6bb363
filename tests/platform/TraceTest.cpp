#include "platform/base/Trace.h"

#include <gtest/gtest.h>

#include "support/CapturedLog.h"

namespace {

// A trace that cannot take a line (a full disk, a file-size limit) says so once in the log, whose
// lines would go to the trace too, and is given up instead of losing every later line unsaid.
TEST(Trace, AFileThatCannotBeWrittenIsGivenUpWithOneErrorLine) {
    CapturedLog log;
    ASSERT_TRUE(engine::trace().Open("/dev/full"));
    engine::trace().Write("scene", {{"name", "Splash"}});
    engine::trace().Write("quit");
    engine::trace().Close();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text,
              "The trace /dev/full cannot be written (No space left on "
              "device); its later lines are lost");
}

}  // namespace
