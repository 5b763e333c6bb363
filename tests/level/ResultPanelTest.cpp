/*
 * Drives a level to the result panel by pausing, completing or failing it, and checks what the
 * panel shows and what its buttons do. Each PanelCase pairs a route to the panel with the expected
 * texts, sprite and video bonus, and both parameterised tests walk that route first. The flow
 * tests cover sequences such as a pause followed by a completion, or a failure raised twice.
 * Routes and checks share the fixture's world, session and store, so order matters: the fail panel
 * comes up after a delay, and a scene change shows only once another frame has run.
 */
#include <gtest/gtest.h>

#include <functional>

#include "level/GameplayTest.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "progress/SessionManager.h"

namespace {

const char* const kWatched = "incentivized_result_complete";

// The three ways to the result panel.
void PausePanel(GameplayTest& test) {
    test.Play(0);
    test.CloseObjective();
    // 60 steps of 0.02 s take 1.2 s off the 20-second clock. The panel shows the rest as "18", so
    // the fraction is dropped, not rounded.
    test.Steps(60);  // 18.8 s left
    test.Click("HUD/GamePlayPanel/PauseBtn");
}
void CompletePanel(GameplayTest& test) {
    test.Play(2);
    // The flag is set by hand instead of parking a vehicle; the panel is up by the end of the 2.5
    // s run.
    test.Session().GameComplete = true;
    test.world().Run(2.5);
}
void FailPanel(GameplayTest& test) {
    test.Play(0, [](GameplayTest::Json& scene) {
        // Entry 0 belongs to the level played. Its 0.5 s clock and the 2 s before the fail panel
        // make 2.5 s, which the 3 s run below covers.
        GameplayTest::SceneObject(
            scene, "LevelManager")["components"][0]["fields"]["LevelData"][0]["time"] = 0.5;
    });
    test.CloseObjective();
    test.world().Run(3);
}

std::string ActiveScene(GameplayTest& test) {
    return test.world().engine().scenes().activeScene()->name();
}

struct PanelCase {
    const char* name;
    // Has to leave HUD/MainPanel active, or the test stops before it reads the texts.
    std::function<void(GameplayTest&)> reach;
    const char* title;
    const char* message;
    const char* reward;
    const char* timeLeft;
    const char* sprite;
    int videoBonus;
    // What the common button did, checked after it was clicked and one more frame ran.
    std::function<void(GameplayTest&)> commonButton;
    friend void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }
};

class ResultPanel : public GameplayTest, public ::testing::WithParamInterface<PanelCase> {};

const PanelCase kPanels[] = {
    {"Paused", PausePanel, "PAUSED", "DON'T GIVE UP!\n It's now or never", "0", "18",
     "ResumeButton", 1000,
     [](GameplayTest& test) {
         EXPECT_FALSE(test.Active("HUD/MainPanel"));
         EXPECT_TRUE(test.Active("HUD/GamePlayPanel"));
         EXPECT_EQ(test.world().engine().time().timeScale(), 1);
         EXPECT_EQ(ActiveScene(test), "Gameplay");
     }},
    {"LevelComplete", CompletePanel, "LEVEL COMPLETE", "WELL DONE", "300", "0", "NextButton", 600,
     [](GameplayTest& test) {
         EXPECT_EQ(test.Session().CurrentLevel, 3);
         EXPECT_EQ(UIManager::nextbtn(test.world().engine()), 1);
         EXPECT_EQ(ActiveScene(test), "MainMenu");
     }},
    {"LevelFailed", FailPanel, "LEVEL FAILED", "Try again", "0", "0", "RetryButton", 1000,
     [](GameplayTest& test) {
         EXPECT_EQ(test.Session().CurrentLevel, 0);
         // The scene name is the same before and after a retry. The objective panel, which
         // FailPanel closed, is what tells a reload from staying put.
         EXPECT_EQ(ActiveScene(test), "Gameplay");
         // A fresh copy of the level, its start objective up again.
         EXPECT_TRUE(test.Active("HUD/ObjectivePanel"));
         EXPECT_FALSE(test.Active("HUD/MainPanel"));
     }},
};

TEST_P(ResultPanel, ShowsTheModeAndItsButtonsAct) {
    const PanelCase& c = GetParam();
    c.reach(*this);
    ASSERT_TRUE(Active("HUD/MainPanel"));
    EXPECT_EQ(TextOf("HUD/MainPanel/Title"), c.title);
    EXPECT_EQ(TextOf("HUD/MainPanel/Message"), c.message);
    EXPECT_EQ(TextOf("HUD/MainPanel/Reward"), c.reward);
    EXPECT_EQ(TextOf("HUD/MainPanel/TimeLeft"), c.timeLeft);
    EXPECT_EQ(Object("HUD/MainPanel/CommonBtn").GetComponent<engine::Image>()->sprite()->name,
              c.sprite);

    // A watched video pays the mode's bonus into the saved cash at once.
    const int cash = store().GetInt("CTOTALCASH");
    Click("HUD/MainPanel/VideoBtn");
    Ui().DoubleRewardVideoResult(kWatched, "Lumo_rewardedReceiveReward");
    // Compared with the cash read before the click, because a completed level has already paid its
    // 300 by then.
    EXPECT_EQ(store().GetInt("CTOTALCASH"), cash + c.videoBonus);
    EXPECT_EQ(TextOf("HUD/MainPanel/Bonus"), std::to_string(c.videoBonus));

    Click("HUD/MainPanel/CommonBtn");
    world().Frames(1);
    c.commonButton(*this);
}

TEST_P(ResultPanel, HomeButtonGoesToTheMainMenu) {
    GetParam().reach(*this);
    // Set to 1 first, so that the 0 expected at the end shows that the home button cleared it.
    UIManager::nextbtn(world().engine()) = 1;
    Click("HUD/MainPanel/HomeBtn");
    EXPECT_TRUE(Active("HUD/LoadingPanel"));
    world().Frames(1);
    EXPECT_EQ(ActiveScene(*this), "MainMenu");
    EXPECT_EQ(UIManager::nextbtn(world().engine()), 0);
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Modes, ResultPanel, ::testing::ValuesIn(kPanels),
                         [](const auto& info) { return std::string(info.param.name); });

using ResultPanelFlow = GameplayTest;

TEST_F(ResultPanelFlow, PausingShowsThePanelOverAStoppedGame) {
    PausePanel(*this);
    EXPECT_TRUE(world().log().Contains("GamePaused"));
    // Checked with no frame run after the click, so pausing has to stop the clock at once.
    EXPECT_EQ(world().engine().time().timeScale(), 0);
    EXPECT_FALSE(Active("HUD/GamePlayPanel"));
}

TEST_F(ResultPanelFlow, AfterPauseAndResumeTheCompletePanelHasOnlyItsOwnActions) {
    Play(2);
    Click("HUD/GamePlayPanel/PauseBtn");
    // Here the common button resumes. The later clicks on the same buttons must no longer carry
    // the pause mode's actions.
    Click("HUD/MainPanel/CommonBtn");
    Session().GameComplete = true;
    world().Run(2.5);
    ASSERT_EQ(TextOf("HUD/MainPanel/Title"), "LEVEL COMPLETE");
    Click("HUD/MainPanel/VideoBtn");
    Ui().DoubleRewardVideoResult(kWatched, "Lumo_rewardedReceiveReward");
    // The 300 reward and one bonus of 600 make 900. The pause mode's bonus of 1000, paid instead
    // or as well, would break the sum.
    EXPECT_EQ(store().GetInt("CTOTALCASH"), 300 + 600);
    Click("HUD/MainPanel/CommonBtn");
    // One step up from level 2; an advance done twice would give 4.
    EXPECT_EQ(Session().CurrentLevel, 3);
    EXPECT_NE(world().engine().time().timeScale(), 0);
    world().Frames(1);
    EXPECT_EQ(ActiveScene(*this), "MainMenu");
}

TEST_F(ResultPanelFlow, NextLevelStopsAtTheLastLevel) {
    const std::pair<int, int> steps[] = {{2, 3}, {12, 13}, {13, 13}};
    CompletePanel(*this);
    for (const auto& [from, to] : steps) {
        Session().CurrentLevel = from;
        // No frame runs between the clicks, so the scene is not yet replaced and the same panel
        // takes all three. From 13 the level stays at 13.
        Click("HUD/MainPanel/CommonBtn");
        EXPECT_EQ(Session().CurrentLevel, to) << "from " << from;
    }
    EXPECT_TRUE(Active("HUD/LoadingPanel"));
}

}  // namespace

namespace {

// A scene button wired to the controller's public entry for scene events.
void AddFailButton(GameplayTest::Json& scene) {
    // The id is what the button's "ref" below points to, which lets its click call OnLevelFailed.
    GameplayTest::SceneObject(scene, "GamePlayManager")["id"] = "gpm";
    GameplayTest::SceneObject(scene, "HUD/GamePlayPanel")["children"].push_back(
        GameplayTest::Json::parse(R"({"name": "GiveUp", "components": [{"type": "Button",
            "fields": {"onClick": [{"target": {"ref": "gpm", "component": "GamePlayManager"},
                                    "method": "OnLevelFailed"}]}}]})"));
}

TEST_F(ResultPanelFlow, ASceneButtonFailsTheLevelOnceAndNothingCompletesItAfterwards) {
    Play(2, AddFailButton);
    Click("HUD/GamePlayPanel/GiveUp");
    Click("HUD/GamePlayPanel/GiveUp");
    // Completion is raised after the failure but before any time has run, so the failure has to
    // win although its panel is not up yet.
    Session().GameComplete = true;
    world().Run(2.5);
    EXPECT_EQ(TextOf("HUD/MainPanel/Title"), "LEVEL FAILED");
    EXPECT_EQ(world().log().Count("Next Level Unlocked"), 0);
    // A completion would have paid 300 here.
    EXPECT_EQ(store().GetInt("CTOTALCASH"), 0);
}

TEST_F(ResultPanelFlow, FailingAgainLaterDoesNotShowThePanelAfreshUnderAVideoBeingWatched) {
    Play(2, AddFailButton);
    Click("HUD/GamePlayPanel/GiveUp");
    world().Run(1);
    // With 2 s from failure to panel, the first panel is due at 2 s and a second would be due at 3
    // s. The video starts at 2.5 s and its result comes at 3.5 s, so the 3 s mark falls while it
    // is being watched.
    Click("HUD/GamePlayPanel/GiveUp");
    world().Run(1.5);
    ASSERT_TRUE(Active("HUD/MainPanel"));
    Click("HUD/MainPanel/VideoBtn");
    world().Run(1);  // past the moment a second failure's panel would come up
    Ui().DoubleRewardVideoResult(kWatched, "Lumo_rewardedReceiveReward");
    EXPECT_EQ(store().GetInt("CTOTALCASH"), 1000);
    EXPECT_EQ(TextOf("HUD/MainPanel/Bonus"), "1000");
}

TEST_F(ResultPanelFlow, PauseDoesNothingWhileAResultPanelIsUp) {
    Play(0);
    CloseObjective();
    world().Run(23);  // the 20-second clock runs out; the fail panel follows 2 s later
    ASSERT_TRUE(Active("HUD/MainPanel"));
    ASSERT_TRUE(Active("HUD/GamePlayPanel/PauseBtn")) << "the HUD stays under the fail panel";
    Click("HUD/GamePlayPanel/PauseBtn");
    EXPECT_EQ(TextOf("HUD/MainPanel/Title"), "LEVEL FAILED");
    // A pause would have set the scale to 0.
    EXPECT_EQ(world().engine().time().timeScale(), 1);
    EXPECT_FALSE(world().log().Contains("GamePaused"));
    // The retry button still works.
    Click("HUD/MainPanel/CommonBtn");
    world().Frames(1);
    EXPECT_EQ(ActiveScene(*this), "Gameplay");
}

}  // namespace
