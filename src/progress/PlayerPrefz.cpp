/*
 * Maps each game operation to reads and writes of single integers in the preference store, with 0
 * as the default for a missing key. Vehicle unlocks share one key builder, and both cash
 * operations go through one clamping write.
 */
#include "progress/PlayerPrefz.h"

#include <algorithm>
#include <limits>

#include "platform/base/Log.h"
#include "platform/prefs/Prefs.h"
#include "progress/Constants.h"
#include "progress/SessionManager.h"

using engine::Prefs;

int PlayerPrefz::GetTotalUnlockedLevels(engine::Engine& engine) {
    return Prefs::GetInt(engine, Constants::CUNLOCKEDLEVELS, 0);
}

void PlayerPrefz::SetUnlockNextLevel(engine::Engine& engine) {
    engine::log().Info("Level Unlocked");
    const int unlocked = GetTotalUnlockedLevels(engine);
    // With 13 levels, 12 becomes 13 and 13 stays. The 14 left by SetUnlockAllLevel is not lowered
    // either.
    if (unlocked < SessionManager::TotalLevels) {
        Prefs::SetInt(engine, Constants::CUNLOCKEDLEVELS, unlocked + 1);
    }
}

void PlayerPrefz::SetUnlockAllLevel(engine::Engine& engine) {
    Prefs::SetInt(engine, Constants::CUNLOCKEDLEVELS, SessionManager::TotalLevels + 1);
}

int PlayerPrefz::GetTotalUnlockedLevels1() {
    engine::log().Error("Can't GetLevel");
    return 0;
}

// Reader and writer both build the key here, so they cannot drift apart: bus 3 gives
// "CUNLOCKEDVEHICLES3".
std::string PlayerPrefz::VehicleKey(int VehicleNo) {
    return std::string(Constants::CUNLOCKEDVEHICLES) + std::to_string(VehicleNo);
}

int PlayerPrefz::GetUnlockedVehicle(engine::Engine& engine, int VehicleNo) {
    return Prefs::GetInt(engine, VehicleKey(VehicleNo), 0);
}

void PlayerPrefz::SetUnlockedVehicles(engine::Engine& engine, int VehicleNo) {
    Prefs::SetInt(engine, VehicleKey(VehicleNo), 1);
}

int PlayerPrefz::GetSelectedVehicle(engine::Engine& engine) {
    return Prefs::GetInt(engine, Constants::CCURRENTVEHICLE, 0);
}

// Stored unchecked; GetDrivableVehicle does the checking when the choice is read.
void PlayerPrefz::SetSelectedVehicle(engine::Engine& engine, int vehicleNo) {
    Prefs::SetInt(engine, Constants::CCURRENTVEHICLE, vehicleNo);
}

int PlayerPrefz::GetDrivableVehicle(engine::Engine& engine, int busCount) {
    const int stored = GetSelectedVehicle(engine);
    // With 5 buses, a stored 5 or -1 gives 0, and 3 gives 3 only if its unlock value is exactly 1.
    // Bus 0 returns before any unlock key is read.
    if (stored <= 0 || stored >= busCount || GetUnlockedVehicle(engine, stored) != 1)
        return 0;
    return stored;
}

int PlayerPrefz::GetTotalCash(engine::Engine& engine) {
    return Prefs::GetInt(engine, Constants::CTOTALCASH, 0);
}

// The balance is computed in 64 bits, where any sum or difference of two ints fits.
void PlayerPrefz::StoreTotalCash(engine::Engine& engine, long long balance) {
    const long long low = std::numeric_limits<int>::min();
    const long long high = std::numeric_limits<int>::max();
    Prefs::SetInt(engine, Constants::CTOTALCASH, static_cast<int>(std::clamp(balance, low, high)));
}

void PlayerPrefz::AddIntoTotalCash(engine::Engine& engine, int CashAmount) {
    // Widening one operand before the sum makes the whole addition 64-bit: 2147483600 plus 100 is
    // stored as 2147483647.
    StoreTotalCash(engine, static_cast<long long>(CashAmount) + GetTotalCash(engine));
}

void PlayerPrefz::deductTotalCash(engine::Engine& engine, int CashAmount) {
    // Deducting 100 from 60 stores -40.
    StoreTotalCash(engine, static_cast<long long>(GetTotalCash(engine)) - CashAmount);
}

int PlayerPrefz::getRateUs(engine::Engine& engine) {
    return Prefs::GetInt(engine, Constants::CRATEUS, 0);
}

void PlayerPrefz::setRateUs(engine::Engine& engine) {
    Prefs::SetInt(engine, Constants::CRATEUS, 1);
}
