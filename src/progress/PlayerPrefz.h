#pragma once
// The game's operations over the progress store. Every call reads or writes the store at once;
// nothing is cached. Cash arithmetic saturates at the 32-bit limits instead of wrapping.
#include <string>

class PlayerPrefz {
  public:
    static int GetTotalUnlockedLevels();
    // Logs "Level Unlocked" (always), then raises the counter by one while below TotalLevels.
    static void SetUnlockNextLevel();
    // Stores TotalLevels + 1, one more than SetUnlockNextLevel can reach.
    static void SetUnlockAllLevel();
    // Logs the error "Can't GetLevel" and returns 0 without reading the store.
    static int GetTotalUnlockedLevels1();

    static int GetUnlockedVehicle(int VehicleNo);
    static void SetUnlockedVehicles(int VehicleNo);
    static int GetSelectedVehicle();
    static void SetSelectedVehicle(int vehicleNo);
    // The stored choice when it is one of `busCount` buses and unlocked (bus 0 always is);
    // else 0. A choice stored by any screen is read this way before it is shown or driven.
    static int GetDrivableVehicle(int busCount);

    static int GetTotalCash();
    static void AddIntoTotalCash(int CashAmount);
    // No lower bound: the caller checks the balance first.
    static void deductTotalCash(int CashAmount);

    static int getRateUs();
    static void setRateUs();

  private:
    static std::string VehicleKey(int VehicleNo);
    static void StoreTotalCash(long long balance);
};
