#include <gtest/gtest.h>

#include <functional>

#include "level/ArrowLookAt.h"
#include "level/GameplayTest.h"
#include "level/ObjConvo.h"
#include "platform/engine/Transform.h"
#include "progress/SessionManager.h"

namespace {

using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

using LevelSetUp = GameplayTest;

TEST_F(LevelSetUp, SwitchesOnTheChosenLevelAndResetsItsCounters) {
    Play(1, {}, [](testing_support::World& world) {
        // What an earlier level of the same run left behind.
        SessionManager& session = SessionManager::Of(world.engine());
        session.killedEnemy = 5;
        session.VehicleNo = 2;
        session.Checkpoint = 3;
        session.timeI = 9;
        session.GameComplete = true;
        session.TotalEnemy = 4;
    });

    EXPECT_FALSE(Active("Level1"));
    EXPECT_TRUE(Active("Level2"));
    EXPECT_FALSE(Active("Level3"));
    EXPECT_EQ(Level::instance(world().engine()).Get(), Object("Level2").GetComponent<Level>());
    EXPECT_EQ(Session().killedEnemy, 0);
    EXPECT_EQ(Session().VehicleNo, 0);
    EXPECT_EQ(Session().Checkpoint, 0);
    EXPECT_EQ(Session().timeI, 0);
    EXPECT_FALSE(Session().GameComplete);
    EXPECT_TRUE(Session().GameStart);  // the scene has started
    EXPECT_EQ(Session().TotolVehicleInLevel, 3);
    EXPECT_EQ(Session().TotalEnemy, 4);  // only a kill-enemy level sets it
    EXPECT_EQ(Session().CurrentLevel, 1);
    EXPECT_TRUE(world().log().Contains("TotalVehicleInLevel:3"));

    // Driver, parking marker and the extra things go to the first mission's places.
    ExpectNear(Object("Driver").transform().position(), {100, 0, 0});
    ExpectNear(Object("Level2/Marker").transform().position(), {100, 0, 60});
    ExpectNear(Object("Level2/Cone1").transform().position(), {102, 0, 5});
    ExpectNear(Object("Level2/Cone2").transform().position(), {98, 0, 5});
    EXPECT_FALSE(Active("Level2/UpperStand"));
    // The HUD starts with only the gameplay panel (and the frame-rate panel it asks for).
    EXPECT_TRUE(Active("HUD/GamePlayPanel"));
    EXPECT_TRUE(Active("HUD/FPSPanel"));
    EXPECT_FALSE(Active("HUD/GamePlayPanel/Clock"));  // no clock in this level
    EXPECT_FALSE(Active("HUD/MainPanel"));
    EXPECT_FALSE(Active("HUD/LoadingPanel"));
}

TEST_F(LevelSetUp, PlacesDriverAndMarkerWithTheirRotations) {
    Play(0);
    ExpectNear(Object("Driver").transform().position(), {1, 0, -5});
    ExpectNear(Object("Driver").transform().eulerAngles(), {0, 90, 0});
    ExpectNear(Object("Level1/Marker").transform().position(), {0, 0, 80});
    ExpectNear(Object("Level1/Marker").transform().eulerAngles(), {0, 180, 0});
    // Shown, under the gameplay panel that the start objective hides for now.
    EXPECT_TRUE(Object("HUD/GamePlayPanel/Clock").activeSelf());
    EXPECT_TRUE(world().log().Contains("TotalVehicleInLevel:1"));
}

TEST_F(LevelSetUp, KillEnemyLevelCountsItsEnemiesAndAimsAtTheFirst) {
    Play(2);
    EXPECT_EQ(Session().TotalEnemy, 3);
    EXPECT_EQ(ArrowLookAt::instance(world().engine())->Target.Get(),
              &Object("Level3/Enemy1").transform());
}

TEST_F(LevelSetUp, SingletonsReadNullOnceTheSceneIsUnloaded) {
    Play(1);
    ASSERT_TRUE(Level::instance(world().engine()) && GamePlayManager::Instance(world().engine()) &&
                ArrowLookAt::instance(world().engine()) && ObjConvo::instance(world().engine()));
    world().engine().scenes().LoadScene("MainMenu");
    world().Frames(2);
    EXPECT_FALSE(Level::instance(world().engine()));
    EXPECT_FALSE(GamePlayManager::Instance(world().engine()));
    EXPECT_FALSE(ArrowLookAt::instance(world().engine()));
    EXPECT_FALSE(ObjConvo::instance(world().engine()));
}

// Level data that breaks the rules' assumptions: one error line naming the level and field, and
// the level neither crashes, completes nor fails because of it.
struct DataCase {
    const char* name;
    int level;
    std::function<void(GameplayTest::Json&)> patch;
    const char* error;
    // Plays on from the start objective; may check what the problem turned into.
    std::function<void(GameplayTest&)> play;
    friend void PrintTo(const DataCase& c, std::ostream* os) { *os << c.name; }
};

class BrokenLevelData : public GameplayTest, public ::testing::WithParamInterface<DataCase> {};

GameplayTest::Json& LevelFields(GameplayTest::Json& scene, const char* level) {
    return GameplayTest::SceneObject(scene, level)["components"][0]["fields"];
}

const DataCase kDataCases[] = {
    {"CurrentLevelBeyondLevelData",
     3,
     {},
     "LevelManager: LevelData[3] does not exist: CurrentLevel is beyond the 3 levels",
     [](GameplayTest& test) {
         EXPECT_FALSE(test.Active("Level1") || test.Active("Level2") || test.Active("Level3"));
         EXPECT_FALSE(Level::instance(test.world().engine()));
         test.Steps(200);
     }},
    {"MissingLevelRoot", 0,
     [](GameplayTest::Json& s) {
         GameplayTest::SceneObject(s, "LevelManager")["components"][0]["fields"]["LevelData"][0]
             .erase("level");
     },
     "LevelManager: LevelData[0].level is missing",
     [](GameplayTest& test) {
         // Level 1 is timed (20 s): with no level running, the clock must not fail it.
         test.Steps(1500);
     }},
    {"VnameShorterThanTheMissions", 1,
     [](GameplayTest::Json& s) {
         LevelFields(s, "Level2")["Vname"].erase(1);
         LevelFields(s, "Level2")["Vname"].erase(1);
     },
     "Level Level2: Vname has 1 entries for 3 missions",
     [](GameplayTest& test) {
         // A mission beyond the list takes any vehicle.
         test.Session().VehicleNo = 1;
         test.EnterVehicle("Level2/GreenBus");
         test.world().Frames(2);
         EXPECT_TRUE(test.Active("Level2/CheckpointsBlue"));
     }},
    {"CVehicleShorterThanTheMissions", 1,
     [](GameplayTest::Json& s) { LevelFields(s, "Level2")["CVehicle"].erase(2); },
     "Level Level2: CVehicle has 2 entries for 3 missions",
     [](GameplayTest& test) {
         // On foot in a mission beyond the list, the arrow has nothing to lead to.
         test.Session().VehicleNo = 2;
         test.world().Frames(2);
         EXPECT_FALSE(test.Active("Arrow"));
     }},
    {"EnemiesEmptyInKillEnemyMode", 2,
     [](GameplayTest::Json& s) {
         LevelFields(s, "Level3")["Enemies"] = GameplayTest::Json::array();
     },
     "Level Level3: Enemies is empty in kill-enemy mode",
     [](GameplayTest& test) {
         test.Object("Level3/Enemy1").GetComponent<engine::PedestrianController>()->Knockdown();
         EXPECT_EQ(test.Session().killedEnemy, 1);
         test.Steps(200);
     }},
    {"MissingCheckpoints", 0,
     [](GameplayTest::Json& s) {
         LevelFields(s, "Level1")["levelthing"][0].erase("Prntcheckpoints");
     },
     "Level Level1: levelthing[0].Prntcheckpoints is missing",
     [](GameplayTest& test) {
         test.EnterVehicle("Level1/Bus");
         test.Teleport("Level1/Bus", {0, 0, 20});
         test.Steps(10);
         EXPECT_EQ(test.Session().Checkpoint, 0);
         EXPECT_FALSE(test.world().log().Contains("checkpointDone:"));
     }},
    {"MissingMissionCutscene", 1,
     [](GameplayTest::Json& s) { LevelFields(s, "Level2")["levelthing"][0].erase("Cutscene"); },
     "Level Level2: levelthing[0].Cutscene is missing",
     [](GameplayTest& test) {
         // Nothing holds the objectives back.
         EXPECT_EQ(test.TextOf("HUD/ObjectivePanel/Box/ObjectiveText"), "Drive it to the depot");
         test.CloseObjective();
     }},
    {"MissingEndCutscene",
     0,
     [](GameplayTest::Json& s) {
         GameplayTest::SceneObject(s, "LevelManager")["components"][0]["fields"]["LevelData"][0]
             .erase("Cutscene");
     },
     "LevelManager: LevelData[0].Cutscene is missing",
     {}},
};

TEST_P(BrokenLevelData, IsLoggedAndTheGameGoesOn) {
    const DataCase& c = GetParam();
    Play(c.level, c.patch, [](testing_support::World& world) {
        // What a level completed earlier in the run leaves behind.
        SessionManager::Of(world.engine()).GameComplete = true;
    });
    EXPECT_TRUE(world().log().Contains(engine::LogLevel::Error, c.error)) << c.error;
    if (Active("HUD/ObjectivePanel"))
        CloseObjective();
    if (c.play)
        c.play(*this);
    Steps(100);
    for (const auto& line : world().log().Lines())
        EXPECT_EQ(line.text.find("threw"), std::string::npos) << line.text;
    EXPECT_FALSE(Session().GameComplete);
    EXPECT_FALSE(Active("HUD/MainPanel"));
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenLevelData, ::testing::ValuesIn(kDataCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
