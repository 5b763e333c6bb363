#include "progress/PlayerPrefz.h"

#include <algorithm>
#include <limits>

#include "platform/base/Log.h"
#include "platform/prefs/Prefs.h"
#include "progress/Constants.h"
#include "progress/SessionManager.h"

using engine::Prefs;

int PlayerPrefz::GetTotalUnlockedLevels() {
    return Prefs::GetInt(Constants::CUNLOCKEDLEVELS, 0);
}

void PlayerPrefz::SetUnlockNextLevel() {
    engine::log().Info("Level Unlocked");
    const int unlocked = GetTotalUnlockedLevels();
    if (unlocked < SessionManager::TotalLevels) {
        Prefs::SetInt(Constants::CUNLOCKEDLEVELS, unlocked + 1);
    }
}

void PlayerPrefz::SetUnlockAllLevel() {
    Prefs::SetInt(Constants::CUNLOCKEDLEVELS, SessionManager::TotalLevels + 1);
}

int PlayerPrefz::GetTotalUnlockedLevels1() {
    engine::log().Error("Can't GetLevel");
    return 0;
}

std::string PlayerPrefz::VehicleKey(int VehicleNo) {
    return std::string(Constants::CUNLOCKEDVEHICLES) + std::to_string(VehicleNo);
}

int PlayerPrefz::GetUnlockedVehicle(int VehicleNo) {
    return Prefs::GetInt(VehicleKey(VehicleNo), 0);
}

void PlayerPrefz::SetUnlockedVehicles(int VehicleNo) {
    Prefs::SetInt(VehicleKey(VehicleNo), 1);
}

int PlayerPrefz::GetSelectedVehicle() {
    return Prefs::GetInt(Constants::CCURRENTVEHICLE, 0);
}

void PlayerPrefz::SetSelectedVehicle(int vehicleNo) {
    Prefs::SetInt(Constants::CCURRENTVEHICLE, vehicleNo);
}

int PlayerPrefz::GetDrivableVehicle(int busCount) {
    const int stored = GetSelectedVehicle();
    if (stored <= 0 || stored >= busCount || GetUnlockedVehicle(stored) != 1)
        return 0;
    return stored;
}

int PlayerPrefz::GetTotalCash() {
    return Prefs::GetInt(Constants::CTOTALCASH, 0);
}

// The balance is computed in 64 bits, where any sum or difference of two ints fits.
void PlayerPrefz::StoreTotalCash(long long balance) {
    const long long low = std::numeric_limits<int>::min();
    const long long high = std::numeric_limits<int>::max();
    Prefs::SetInt(Constants::CTOTALCASH, static_cast<int>(std::clamp(balance, low, high)));
}

void PlayerPrefz::AddIntoTotalCash(int CashAmount) {
    StoreTotalCash(static_cast<long long>(CashAmount) + GetTotalCash());
}

void PlayerPrefz::deductTotalCash(int CashAmount) {
    StoreTotalCash(static_cast<long long>(GetTotalCash()) - CashAmount);
}

int PlayerPrefz::getRateUs() {
    return Prefs::GetInt(Constants::CRATEUS, 0);
}

void PlayerPrefz::setRateUs() {
    Prefs::SetInt(Constants::CRATEUS, 1);
}
