#include <gtest/gtest.h>

#include "platform/base/Log.h"

TEST(Log, SinksReceiveLinesWithLevels) {
    auto capture = std::make_shared<engine::CaptureSink>();
    engine::log().AddSink(capture);
    engine::log().Error("Enemy Killed");
    engine::log().RemoveSink(capture);
    engine::log().Info("not captured");
    ASSERT_EQ(capture->Lines().size(), 1u);
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "Enemy Killed"));
}
