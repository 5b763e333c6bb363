/*
 * Checks how a number of seconds becomes clock text and how a running timer changes that text. The
 * format tests call the static helpers directly and need no world. The run tests load a one-object
 * scene, drive the timer through its methods, advance frames and read back both the number and the
 * text. Setting a time writes the bare number and the next frame replaces it with the formatted
 * one, so the order of set, read and frame matters.
 */
#include <gtest/gtest.h>

#include "busgame/GameComponents.h"
#include "level/FTimer.h"
#include "support/World.h"

using testing_support::World;

namespace {

// Whole parts are plain digits, also for times whose short number text has an exponent.
TEST(FTimerFormat, MinutesAndTruncatedSeconds) {
    // Seconds are cut toward zero: 65.2 is 1 minute and 5. Below zero the minutes stay 00 and the
    // seconds carry the whole value, so -65.2 gives -65 and -0.5 keeps its sign as -0. The minutes
    // of 1e17f are a quotient rounded to float.
    const std::vector<std::pair<float, std::string>> cases = {
        {5.7f, "00:05"}, {65.2f, "01:05"},   {3725, "62:05"},    {59.99f, "00:59"},
        {60, "01:00"},   {0, "00:00"},       {6000, "100:00"},   {-0.5f, "00:-0"},
        {-5, "00:-5"},   {-12.5f, "00:-12"}, {-65.2f, "00:-65"}, {1e17f, "1666666622615552:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(FTimer::getFormatedTime(seconds), text) << seconds;
}

TEST(FTimerFormat, CompleteDigitWithFormatPadsInFront) {
    EXPECT_EQ(FTimer::completeDigitWithFormat("5", 2), "05");
    EXPECT_EQ(FTimer::completeDigitWithFormat("", 3), "000");
    EXPECT_EQ(FTimer::completeDigitWithFormat("123", 2), "123");
    EXPECT_EQ(FTimer::completeDigitWithFormat("7", -1), "7");
}

class FTimerRun : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterGameComponents();
        world_.Load("Main");
    }
    FTimer& Timer() { return *world_.Object("Clock").GetComponent<FTimer>(); }
    std::string Shown() { return world_.Object("Clock").GetComponent<engine::Text>()->text(); }

    World world_{{{"Main", std::string(R"({"objects": [{"id": "c", "name": "Clock", "components": [
        {"type": "Text"}, {"type": "FTimer", "fields": {"timeText": {"ref": "c"}}}]}]})")}}};
};

TEST_F(FTimerRun, ReverseCounterRunsOnBelowZero) {
    FTimer& timer = Timer();
    timer.setReverseCounter(3);
    EXPECT_EQ(Shown(), "3");
    std::vector<std::string> seen;
    // 270 frames of 1/60 s are 4.5 s, which takes the count from 3 to -1.5. 00:03 is not in the
    // list because the first frame already leaves about 2.98.
    for (int frame = 0; frame < 270; ++frame) {
        world_.Frames(1);
        if (seen.empty() || seen.back() != Shown())
            seen.push_back(Shown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"00:02", "00:01", "00:00", "00:-0", "00:-1"}));
    EXPECT_NEAR(timer.getCurrentTime(), -1.5, 1e-3);

    timer.unsetReverseCounter();
    world_.Run(3);
    // The timer counts up from where it stood, not from zero: -1.5 + 3 = 1.5.
    EXPECT_NEAR(timer.getCurrentTime(), 1.5, 1e-3);
}

TEST_F(FTimerRun, StartedTimeShowsAsAPlainNumberUntilTheFirstFrame) {
    FTimer& timer = Timer();
    timer.startTimer(90);
    EXPECT_EQ(Shown(), "90");
    world_.Frames(1);
    EXPECT_EQ(Shown(), "01:30");

    timer.setTimer(750.5f);
    EXPECT_EQ(Shown(), "750.5");
    world_.Frames(1);
    EXPECT_EQ(Shown(), "12:30");
}

TEST_F(FTimerRun, ResetWritesZeroAndKeepsRunningStopHolds) {
    FTimer& timer = Timer();
    timer.startTimer();
    world_.Run(2);
    timer.resetTimer();
    EXPECT_EQ(Shown(), "0");
    EXPECT_EQ(timer.getCurrentTime(), 0);
    world_.Run(1.5);
    EXPECT_EQ(Shown(), "00:01");

    timer.stopTimer();
    const float stoppedAt = timer.getCurrentTime();
    world_.Run(2);
    EXPECT_EQ(timer.getCurrentTime(), stoppedAt);
    EXPECT_EQ(Shown(), "00:01");
}

TEST_F(FTimerRun, CountsGameTimeOnly) {
    FTimer& timer = Timer();
    timer.startTimer();
    world_.Run(1);
    world_.engine().time().SetTimeScale(0);
    world_.Run(5);
    EXPECT_NEAR(timer.getCurrentTime(), 1, 1e-3);
}

}  // namespace
