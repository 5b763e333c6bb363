#include <gtest/gtest.h>

#include "level/GameplayTest.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "progress/SessionManager.h"

namespace {

const char* const kClock = "HUD/GamePlayPanel/Clock/ClockText";

class LevelClock : public GameplayTest {
  protected:
    // The timed level with `seconds` on its clock.
    void PlayTimed(float seconds) {
        Play(0, [seconds](Json& scene) {
            SceneObject(scene, "LevelManager")["components"][0]["fields"]["LevelData"][0]["time"] =
                seconds;
        });
    }
};

TEST_F(LevelClock, CountsWholeSecondsOnlyWhileTheGameRuns) {
    PlayTimed(20);
    // The start objective stops the game: the clock has not moved.
    ASSERT_TRUE(Active("HUD/ObjectivePanel"));
    EXPECT_EQ(TextOf("HUD/ObjectivePanel/Box/ObjectiveText"),
              "Park the bus before the clock runs out");
    world().Run(5);
    EXPECT_EQ(TextOf(kClock), "");
    CloseObjective();
    Steps(1);
    EXPECT_EQ(TextOf(kClock), "19");
    Steps(50);  // 18.98 s left
    EXPECT_EQ(TextOf(kClock), "18");
    EXPECT_EQ(Session().timeI, 18);

    // Paused, the clock stands still until the game resumes.
    Click("HUD/GamePlayPanel/PauseBtn");
    world().Run(5);
    EXPECT_EQ(Session().timeI, 18);
    Click("HUD/MainPanel/CommonBtn");
    Steps(50);
    EXPECT_EQ(TextOf(kClock), "17");
}

TEST_F(LevelClock, FailsWhenLessThanATenthOfASecondIsLeftAndShowsTheFailPanelTwoSecondsLater) {
    PlayTimed(3.01f);
    CloseObjective();
    Steps(145);  // 0.11 s left
    EXPECT_EQ(Session().timeI, 0);
    // The step that leaves 0.09 s fails the level; the panel comes 2 s (100 steps) later.
    Steps(1 + 95);
    EXPECT_FALSE(Active("HUD/MainPanel"));
    Steps(7);
    ASSERT_TRUE(Active("HUD/MainPanel"));
    EXPECT_EQ(TextOf("HUD/MainPanel/Title"), "LEVEL FAILED");
    EXPECT_EQ(TextOf("HUD/MainPanel/Message"), "Try again");
    EXPECT_EQ(TextOf("HUD/MainPanel/Reward"), "0");
    EXPECT_EQ(TextOf("HUD/MainPanel/TimeLeft"), "0");
    // Unlike completion, failure leaves the HUD on screen under the panel.
    EXPECT_TRUE(Active("HUD/GamePlayPanel"));
}

TEST_F(LevelClock, StopsOnceTheLevelIsComplete) {
    PlayTimed(20);
    CloseObjective();
    Steps(40);
    Session().GameComplete = true;
    Steps(200);
    EXPECT_EQ(TextOf(kClock), "19");
    EXPECT_EQ(Session().timeI, 19);
}

TEST_F(LevelClock, CompletionAfterTheClockRanOutIsIgnored) {
    PlayTimed(0.5f);
    CloseObjective();
    Steps(25);
    Session().GameComplete = true;
    Steps(200);
    EXPECT_EQ(TextOf("HUD/MainPanel/Title"), "LEVEL FAILED");
    EXPECT_FALSE(world().log().Contains("Next Level Unlocked"));
    EXPECT_FALSE(store().HasKey("CUNLOCKEDLEVELS"));
    EXPECT_FALSE(store().HasKey("CTOTALCASH"));
}

}  // namespace
