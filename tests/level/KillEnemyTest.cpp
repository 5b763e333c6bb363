/*
 * Plays the kill-enemy level from the first enemy to the result panel, then checks that
 * knock-downs in another mode only count. Both tests follow the same shared state: the session's
 * kill counter and GameComplete flag, the arrow's target, the log and the saved game.
 */
#include <gtest/gtest.h>

#include "level/ArrowLookAt.h"
#include "level/GameplayTest.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/vehiclekit/Driver.h"
#include "platform/vehiclekit/PedestrianController.h"
#include "progress/SessionManager.h"

namespace {

using engine::PedestrianController;

class KillEnemy : public GameplayTest {
  protected:
    PedestrianController& Pedestrian(const std::string& path) {
        return *Object(path).GetComponent<PedestrianController>();
    }
    engine::Transform* ArrowTarget() {
        return ArrowLookAt::instance(world().engine())->Target.Get();
    }
};

TEST_F(KillEnemy, ArrowLeadsFromEnemyToEnemyAndTheLastKillCompletesTheLevel) {
    Play(2);
    ASSERT_EQ(ArrowTarget(), &Object("Level3/Enemy1").transform());
    // A handle rather than a reference, because the object is destroyed during the test and the
    // handle can then be tested for it.
    const engine::Handle<engine::GameObject> first(&Object("Level3/Enemy1"));

    // Run over by the bus, faster than 10 units/s.
    EnterVehicle("Level3/Bus");
    // At 15 units/s, 20 steps of 0.02 s take an unhindered bus 6 units, from z 26 to 32. It is
    // stopped afterwards so that it drives into nothing else.
    Teleport("Level3/Bus", {200, 0, 26});
    Object("Level3/Bus").GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 15});
    Steps(20);
    Object("Level3/Bus").GetComponent<engine::Rigidbody>()->SetVelocity({});
    EXPECT_TRUE(Pedestrian("Level3/Enemy1").ragdoll());
    EXPECT_EQ(Session().killedEnemy, 1);
    EXPECT_EQ(ArrowTarget(), &Object("Level3/Enemy2").transform());
    EXPECT_TRUE(world().log().Contains("3:1"));
    EXPECT_TRUE(world().log().Contains(engine::LogLevel::Error, "Enemy Killed"));
    auto* scream = Object("Level3/Enemy1").GetComponent<engine::AudioSource>();
    ASSERT_TRUE(scream->clip());
    EXPECT_TRUE(scream->clip()->name.starts_with("Scream")) << scream->clip()->name;
    EXPECT_TRUE(scream->isPlaying());

    // Punched by the driver on foot.
    ExitVehicle();
    // The punch starts before the driver is moved beside the enemy. The same punch also fells the
    // third enemy below, with no second call.
    Object("Driver").GetComponent<engine::Driver>()->Punch();
    Teleport("Driver", {210, 0, 29.5f});
    Steps(2);
    EXPECT_EQ(Session().killedEnemy, 2);
    EXPECT_EQ(ArrowTarget(), &Object("Level3/Enemy3").transform());
    EXPECT_FALSE(Session().GameComplete);

    Teleport("Driver", {220, 0, 29.5f});
    Steps(2);
    EXPECT_EQ(Session().killedEnemy, 3);
    EXPECT_TRUE(world().log().Contains("3:3"));
    EXPECT_TRUE(Session().GameComplete);
    world().Run(2.5);
    EXPECT_EQ(TextOf("HUD/MainPanel/Title"), "LEVEL COMPLETE");
    EXPECT_EQ(store().GetInt("CTOTALCASH"), 300);

    // The fallen are removed 10 s after their fall.
    EXPECT_TRUE(first);
    // At most 0.4 + 0.08 + 2.5 = 2.98 s have run since the first fall when the handle is checked
    // above; these 8 s bring it to at least 10.58 s.
    world().Run(8);
    EXPECT_FALSE(first);
}

// Elsewhere knock-downs are counted and logged against whatever TotalEnemy the last kill-enemy
// level left, but they do not complete the level.
TEST_F(KillEnemy, KnockDownsOutsideKillEnemyModeNeverCompleteTheLevel) {
    // One knock-down makes the count pass a total of 0 and exactly meet a total of 1, so both ways
    // of reaching the total are covered. Play builds a new world each time, which restarts the
    // kill count.
    for (const int staleTotal : {0, 1}) {
        SCOPED_TRACE(staleTotal);
        Play(0, {}, [staleTotal](testing_support::World& world) {
            SessionManager::Of(world.engine()).TotalEnemy = staleTotal;
        });
        CloseObjective();
        engine::Transform* target = ArrowTarget();
        Pedestrian("Level1/Bystander").Knockdown();
        EXPECT_EQ(Session().killedEnemy, 1);
        EXPECT_TRUE(world().log().Contains(std::to_string(staleTotal) + ":1"));
        EXPECT_TRUE(world().log().Contains(engine::LogLevel::Error, "Enemy Killed"));
        EXPECT_EQ(ArrowTarget(), target);
        Steps(200);
        EXPECT_FALSE(Session().GameComplete);
        EXPECT_FALSE(Active("HUD/MainPanel"));
        // Completion saves the unlock on its own step, whereas the panel would first wait out this
        // level's 6 s end cutscene. The 4 s run above also stay well inside the 20 s clock, so the
        // level does not fail meanwhile.
        EXPECT_FALSE(store().HasKey("CUNLOCKEDLEVELS"));
    }
}

}  // namespace
