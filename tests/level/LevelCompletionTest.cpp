/*
 * Checks what completing a level saves, when the result panel appears and what rewarded videos
 * add. The tests share one path: play a level, close its objectives, set GameComplete directly
 * instead of driving the missions, run past the wait, then compare the saved game with the panel's
 * texts. One table varies the end cutscene and so the wait; the other varies the earlier save and
 * the video results.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "level/GameplayTest.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "progress/SessionManager.h"

namespace {

// Returns a reference into the scene, so assigning to or erasing from the result edits the data
// Play is about to load. It relies on LevelData sitting in the first component of LevelManager.
GameplayTest::Json& LevelRecord(GameplayTest::Json& scene, int level) {
    return GameplayTest::SceneObject(scene,
                                     "LevelManager")["components"][0]["fields"]["LevelData"][level];
}

// The level is completed on a physics step; the unlock and the reward are saved on that step, and
// the result panel comes after the wait.
struct CompletionCase {
    const char* name;
    int level;
    // Empty leaves the fixture scene as it is.
    std::function<void(GameplayTest::Json&)> patch;
    int waitSteps;         // 50 a second
    const char* cutscene;  // the end cutscene shown, or null
    // Kept as text for the panel's labels and converted to a number for the saved cash.
    const char* reward;
    const char* timeLeft;  // whole seconds left on the clock, 0 without one
    // GoogleTest finds this by argument-dependent lookup and prints the case name; without it the
    // parameter would appear as raw bytes.
    friend void PrintTo(const CompletionCase& c, std::ostream* os) { *os << c.name; }
};

class LevelCompletion : public GameplayTest,
                        public ::testing::WithParamInterface<CompletionCase> {};

// Only an end cutscene that is enabled, played on the last mission and present stretches the wait
// to its own 6 s, 300 steps. Taking away any one of the three falls back to 2 s, 100 steps.
const CompletionCase kCompletions[] = {
    {"EndCutsceneTime", 0, {}, 300, "Level1/EndCutscene", "200", "19"},
    {"NoEndCutscene", 0, [](GameplayTest::Json& s) { LevelRecord(s, 0)["HaveCutscene"] = false; },
     100, nullptr, "200", "19"},
    {"EndCutsceneNotOnLast", 0,
     [](GameplayTest::Json& s) { LevelRecord(s, 0)["PlayOnLast"] = false; }, 100, nullptr, "200",
     "19"},
    {"EndCutsceneMissing", 0, [](GameplayTest::Json& s) { LevelRecord(s, 0).erase("Cutscene"); },
     100, nullptr, "200", "19"},
    {"SecondLevel", 1, {}, 100, nullptr, "250", "0"},
};

TEST_P(LevelCompletion, SavesAtOnceAndShowsThePanelAfterTheWait) {
    const CompletionCase& c = GetParam();
    Play(c.level, c.patch);
    // A level may open its next objective in the frame after one closes, so they are closed until
    // none is left.
    while (Active("HUD/ObjectivePanel"))
        CloseObjective();
    Session().GameComplete = true;
    // A single step, to show that saving does not wait for the panel.
    Steps(1);
    EXPECT_EQ(store().GetInt("CUNLOCKEDLEVELS"), 1);
    EXPECT_EQ(store().GetInt("CTOTALCASH"), std::stoi(c.reward));
    EXPECT_TRUE(world().log().Contains("Level Unlocked"));
    EXPECT_TRUE(world().log().Contains("Next Level Unlocked"));
    EXPECT_FALSE(Session().GameStart);
    // During the wait none of the HUD's panels is on screen.
    for (const char* panel : {"HUD/GamePlayPanel", "HUD/ObjectivePanel", "HUD/MainPanel",
                              "HUD/LoadingPanel", "HUD/FPSPanel"})
        EXPECT_FALSE(Active(panel)) << panel;
    if (c.cutscene) {
        EXPECT_TRUE(Active(c.cutscene));
    }
    // With the step above, this stops 2 steps short of the wait, and the next 5 end 3 steps past
    // it. For a wait of 100 that is 98 steps without the panel and 103 with it, which leaves a
    // little room for the exact step.
    Steps(c.waitSteps - 3);
    EXPECT_FALSE(Active("HUD/MainPanel"));
    Steps(5);
    ASSERT_TRUE(Active("HUD/MainPanel"));
    EXPECT_EQ(TextOf("HUD/MainPanel/Title"), "LEVEL COMPLETE");
    EXPECT_EQ(TextOf("HUD/MainPanel/Message"), "WELL DONE");
    EXPECT_EQ(TextOf("HUD/MainPanel/Reward"), c.reward);
    EXPECT_EQ(TextOf("HUD/MainPanel/Cash"), c.reward);
    EXPECT_EQ(TextOf("HUD/MainPanel/TimeLeft"), c.timeLeft);
    EXPECT_EQ(Object("HUD/MainPanel/CommonBtn").GetComponent<engine::Image>()->sprite()->name,
              "NextButton");
    if (c.cutscene) {
        EXPECT_TRUE(Active(c.cutscene));  // it is not hidden again
    }
    // Handled once: more steps with GameComplete still set pay nothing more.
    Steps(200);
    EXPECT_EQ(store().GetInt("CUNLOCKEDLEVELS"), 1);
    EXPECT_EQ(store().GetInt("CTOTALCASH"), std::stoi(c.reward));
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LevelCompletion, ::testing::ValuesIn(kCompletions),
                         [](const auto& info) { return std::string(info.param.name); });

// What a level pays in all: its reward on completion, then the bonus of each rewarded video
// watched on the result panel.
struct RewardCase {
    const char* name;
    int level;
    int unlockedBefore;
    int cashBefore;
    // Handled in order, one click and one result per entry.
    std::vector<const char*> videoResults;
    int cashAfter;
    // The sum of the bonuses so far, not the last one. It is empty until a video result arrives,
    // and "0" if the first result pays nothing.
    const char* bonusText;
    int unlockedAfter;
    friend void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }
};

class LevelRewards : public GameplayTest, public ::testing::WithParamInterface<RewardCase> {};

const char* const kWatched = "incentivized_result_complete";

// A watched video pays twice the level's reward on top of it: 300 + 600 = 900 for index 2. Two
// videos on index 1 give 250 + 500 + 500 = 1250 with a bonus text of 1000. In the last case the
// unlock count stays at 13 while the cash still grows from 1000 to 1200.
const RewardCase kRewards[] = {
    {"Level1Pays200", 0, 0, 0, {}, 200, "", 1},
    {"Level3WithOneVideoPays900", 2, 0, 0, {kWatched}, 900, "600", 1},
    {"EachVideoAddsItsOwnBonusOnce", 1, 0, 0, {kWatched, kWatched}, 1250, "1000", 1},
    {"VideoClosedEarlyOnAFreshPanelAddsNothing",
     1,
     0,
     0,
     {"incentivized_result_skipped"},
     250,
     "0",
     1},
    {"VideoClosedEarlyAfterAWatchedOneAddsNothing", 1, 0, 0, {kWatched, "closed"}, 750, "500", 1},
    {"CounterAtItsLimitStillPays", 0, 13, 1000, {}, 1200, "", 13},
};

TEST_P(LevelRewards, PayTheRewardAndEachWatchedVideosBonus) {
    const RewardCase& c = GetParam();
    // A zero leaves the key unwritten, as in a new saved game. Both values go in before Play, so
    // the level loads with them already there.
    if (c.unlockedBefore)
        store().SetInt("CUNLOCKEDLEVELS", c.unlockedBefore);
    if (c.cashBefore)
        store().SetInt("CTOTALCASH", c.cashBefore);
    Play(c.level);
    while (Active("HUD/ObjectivePanel"))
        CloseObjective();
    Session().GameComplete = true;
    // Longer than the longest wait in the table, the 6 s end cutscene of level index 0.
    world().Run(7);
    ASSERT_TRUE(Active("HUD/MainPanel"));
    for (const char* result : c.videoResults) {
        // Each result needs a click of its own, since one request pays at most once. The result is
        // then handed to the UI directly, without an advert being shown.
        Click("HUD/MainPanel/VideoBtn");
        Ui().DoubleRewardVideoResult(result, "Lumo_rewardedReceiveReward");
    }
    EXPECT_EQ(store().GetInt("CTOTALCASH"), c.cashAfter);
    EXPECT_EQ(store().GetInt("CUNLOCKEDLEVELS"), c.unlockedAfter);
    EXPECT_EQ(TextOf("HUD/MainPanel/Bonus"), c.bonusText);
    EXPECT_EQ(TextOf("HUD/MainPanel/Cash"), std::to_string(c.cashAfter));
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelRewards, ::testing::ValuesIn(kRewards),
                         [](const auto& info) { return std::string(info.param.name); });

class DoubleRewardVideo : public GameplayTest {};

// One click followed by two identical results: the cash must be 300 + 600 = 900, where paying
// twice would give 1500.
TEST_F(DoubleRewardVideo, ARepeatedResultOfOneRequestPaysOnce) {
    Play(2);
    while (Active("HUD/ObjectivePanel"))
        CloseObjective();
    Session().GameComplete = true;
    world().Run(7);
    ASSERT_TRUE(Active("HUD/MainPanel"));
    Click("HUD/MainPanel/VideoBtn");
    Ui().DoubleRewardVideoResult(kWatched, "Lumo_rewardedReceiveReward");
    Ui().DoubleRewardVideoResult(kWatched, "Lumo_rewardedReceiveReward");
    EXPECT_EQ(store().GetInt("CTOTALCASH"), 900);
    EXPECT_EQ(TextOf("HUD/MainPanel/Bonus"), "600");
}

}  // namespace
