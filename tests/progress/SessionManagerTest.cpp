/*
 * Checks which fields of the session a level start clears, and that each engine holds a session of
 * its own.
 */
#include "progress/SessionManager.h"

#include <gtest/gtest.h>

#include "support/World.h"

namespace {

TEST(SessionManager, LevelStartClearsOnlyThePerLevelState) {
    testing_support::World world({{"Main", std::string(R"({"objects": []})")}});
    SessionManager& session = SessionManager::Of(world.engine());
    // Values other than 0 and false, so that a field wrongly kept or wrongly cleared shows up
    // below.
    session.CurrentLevel = 4;
    session.TotolVehicleInLevel = 3;
    session.TotalEnemy = 5;
    session.killedEnemy = 2;
    session.VehicleNo = 1;
    session.timeI = 30;
    session.Checkpoint = 6;
    session.GameStart = true;
    session.GameComplete = true;

    session.ResetLevelState();

    EXPECT_EQ(session.killedEnemy, 0);
    EXPECT_EQ(session.VehicleNo, 0);
    EXPECT_EQ(session.timeI, 0);
    EXPECT_EQ(session.Checkpoint, 0);
    EXPECT_FALSE(session.GameStart);
    EXPECT_FALSE(session.GameComplete);
    // The level choice and the level's totals are set before play, so the reset has to keep them.
    EXPECT_EQ(session.CurrentLevel, 4);
    EXPECT_EQ(session.TotolVehicleInLevel, 3);
    EXPECT_EQ(session.TotalEnemy, 5);
    EXPECT_EQ(SessionManager::TotalLevels, 13);

    // The next run (a new engine, here alive beside this one) starts the session afresh.
    testing_support::World next({{"Main", std::string(R"({"objects": []})")}});
    const SessionManager& fresh = SessionManager::Of(next.engine());
    EXPECT_EQ(fresh.CurrentLevel, 0);
    EXPECT_EQ(fresh.TotolVehicleInLevel, 0);
    EXPECT_EQ(fresh.TotalEnemy, 0);
    // Still 4 while the second session reads 0, so the two engines share no state.
    EXPECT_EQ(SessionManager::Of(world.engine()).CurrentLevel, 4);
}

}  // namespace
