/*
 * Defines the single process-wide copy of the session's state, zero or false at start;
 * ResetLevelState clears the part that belongs to one level.
 */
#include "progress/SessionManager.h"

int SessionManager::CurrentLevel = 0;
int SessionManager::VehicleNo = 0;
int SessionManager::TotolVehicleInLevel = 0;
bool SessionManager::GameStart = false;
int SessionManager::timeI = 0;
bool SessionManager::GameComplete = false;
int SessionManager::Checkpoint = 0;
int SessionManager::TotalEnemy = 0;
int SessionManager::killedEnemy = 0;

void SessionManager::ResetLevelState() {
    killedEnemy = 0;
    VehicleNo = 0;
    timeI = 0;
    Checkpoint = 0;
    GameStart = false;
    GameComplete = false;
}
