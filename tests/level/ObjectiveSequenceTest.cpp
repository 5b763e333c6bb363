#include <gtest/gtest.h>

#include "level/GameplayTest.h"
#include "platform/engine/Engine.h"
#include "progress/SessionManager.h"

namespace {

class ObjectiveSequence : public GameplayTest {
  protected:
    void ExpectObjective(const std::string& text, bool userPortrait) {
        EXPECT_TRUE(Active("HUD/ObjectivePanel"));
        EXPECT_EQ(TextOf("HUD/ObjectivePanel/Box/ObjectiveText"), text);
        EXPECT_EQ(Active("HUD/ObjectivePanel/User"), userPortrait) << text;
        EXPECT_EQ(Active("HUD/ObjectivePanel/Boss"), !userPortrait) << text;
        EXPECT_EQ(world().engine().time().timeScale(), 0);
        EXPECT_TRUE(Level::objconv(world().engine()));
    }
    void Park(const std::string& vehicle, engine::Vector3 parkingPoint) {
        EnterVehicle(vehicle);
        Teleport(vehicle, parkingPoint);
        world().Run(3.5);
    }
};

TEST_F(ObjectiveSequence, TextsFollowOneAnotherWithAlternatingPortraitsHeldBackByCutscenes) {
    Play(1);
    // The first mission's cutscene plays at level start, for its 3 s, and holds the texts back.
    world().Run(2.8);
    EXPECT_TRUE(Active("Level2/CutsceneRed"));
    EXPECT_FALSE(Active("HUD/ObjectivePanel"));
    world().Run(0.4);
    EXPECT_FALSE(Active("Level2/CutsceneRed"));
    ExpectObjective("Get in the red bus", true);

    // Each text comes on the first frame after the panel is closed.
    CloseObjective();
    ExpectObjective("Drive it to the depot", false);
    CloseObjective();
    EXPECT_FALSE(Active("HUD/ObjectivePanel"));
    EXPECT_EQ(world().engine().time().timeScale(), 1);
    world().Frames(10);
    EXPECT_FALSE(Active("HUD/ObjectivePanel"));

    // Parked: the blue mission plays its cutscene (it is one of the last ones), then its text,
    // and the portraits alternate on across missions.
    Park("Level2/RedBus", {100, 0, 60});
    ASSERT_EQ(Session().VehicleNo, 1);
    EXPECT_TRUE(Active("Level2/CutsceneBlue"));
    EXPECT_FALSE(Active("HUD/ObjectivePanel"));
    world().Run(2);
    EXPECT_FALSE(Active("Level2/CutsceneBlue"));
    ExpectObjective("Now take the blue bus", true);
    CloseObjective();

    // The green mission's cutscene is not one of the last ones, so it never plays.
    Park("Level2/BlueBus", {120, 0, 60});
    ASSERT_EQ(Session().VehicleNo, 2);
    ExpectObjective("Last one: the green bus", false);
    EXPECT_FALSE(Active("Level2/CutsceneGreen"));
}

}  // namespace
