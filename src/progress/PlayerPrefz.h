#pragma once
// The game's operations over the progress store. Every call reads or writes the store at once;
// nothing is cached. Cash arithmetic saturates at the 32-bit limits instead of wrapping.
#include <string>

namespace engine {
class Engine;
}

class PlayerPrefz {
  public:
    static int GetTotalUnlockedLevels(engine::Engine& engine);
    // Logs "Level Unlocked" (always), then raises the counter by one while below TotalLevels.
    static void SetUnlockNextLevel(engine::Engine& engine);
    // Stores TotalLevels + 1, one more than SetUnlockNextLevel can reach.
    static void SetUnlockAllLevel(engine::Engine& engine);
    // Logs the error "Can't GetLevel" and returns 0 without reading the store.
    static int GetTotalUnlockedLevels1();

    static int GetUnlockedVehicle(engine::Engine& engine, int VehicleNo);
    static void SetUnlockedVehicles(engine::Engine& engine, int VehicleNo);
    static int GetSelectedVehicle(engine::Engine& engine);
    static void SetSelectedVehicle(engine::Engine& engine, int vehicleNo);
    // The stored choice when it is one of `busCount` buses and unlocked (bus 0 always is);
    // else 0. A choice stored by any screen is read this way before it is shown or driven.
    static int GetDrivableVehicle(engine::Engine& engine, int busCount);

    static int GetTotalCash(engine::Engine& engine);
    static void AddIntoTotalCash(engine::Engine& engine, int CashAmount);
    // No lower bound: the caller checks the balance first.
    static void deductTotalCash(engine::Engine& engine, int CashAmount);

    static int getRateUs(engine::Engine& engine);
    static void setRateUs(engine::Engine& engine);

  private:
    static std::string VehicleKey(int VehicleNo);
    static void StoreTotalCash(engine::Engine& engine, long long balance);
};
