#include "progress/SessionManager.h"

#include <gtest/gtest.h>

#include "autoplay/ProcessState.h"

namespace {

TEST(SessionManager, LevelStartClearsOnlyThePerLevelState) {
    SessionManager::CurrentLevel = 4;
    SessionManager::TotolVehicleInLevel = 3;
    SessionManager::TotalEnemy = 5;
    SessionManager::killedEnemy = 2;
    SessionManager::VehicleNo = 1;
    SessionManager::timeI = 30;
    SessionManager::Checkpoint = 6;
    SessionManager::GameStart = true;
    SessionManager::GameComplete = true;

    SessionManager::ResetLevelState();

    EXPECT_EQ(SessionManager::killedEnemy, 0);
    EXPECT_EQ(SessionManager::VehicleNo, 0);
    EXPECT_EQ(SessionManager::timeI, 0);
    EXPECT_EQ(SessionManager::Checkpoint, 0);
    EXPECT_FALSE(SessionManager::GameStart);
    EXPECT_FALSE(SessionManager::GameComplete);
    EXPECT_EQ(SessionManager::CurrentLevel, 4);
    EXPECT_EQ(SessionManager::TotolVehicleInLevel, 3);
    EXPECT_EQ(SessionManager::TotalEnemy, 5);
    EXPECT_EQ(SessionManager::TotalLevels, 13);

    // The next run in this process (the next test) starts the session afresh.
    ResetProcessState();
    EXPECT_EQ(SessionManager::CurrentLevel, 0);
    EXPECT_EQ(SessionManager::TotolVehicleInLevel, 0);
    EXPECT_EQ(SessionManager::TotalEnemy, 0);
}

}  // namespace
