#pragma once
// State of the game in progress. Lives for the whole process and survives scene loads; reset
// at level start (ResetLevelState) and, with every other process-wide static, by the composition
// root's ResetProcessState when a new game starts in the same process (a test, a soak restart).

class SessionManager {
  public:
    static int CurrentLevel;                // zero-based index of the level being played
    static int VehicleNo;                   // vehicle record within the level, not the selected bus
    static int TotolVehicleInLevel;         // vehicle records of the current level
    static bool GameStart;                  // the level may still complete or run out of time
    static int timeI;                       // whole seconds left on the level clock
    static bool GameComplete;               // the level's goal has been reached
    static constexpr int TotalLevels = 13;  // limit of the unlocked-level counter
    static int Checkpoint;                  // checkpoint within the current vehicle's group
    static int TotalEnemy;                  // enemies of a kill-enemy level; never reset otherwise
    static int killedEnemy;                 // enemies killed in the current level

    // When a level's layout starts: clears the per-level counters and flags, keeping
    // CurrentLevel, TotolVehicleInLevel and TotalEnemy.
    static void ResetLevelState();
};
