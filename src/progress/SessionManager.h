#pragma once
// State of the game in progress: the session of one engine's run (SessionManager::Of). It
// survives scene loads and is reset at level start (ResetLevelState); a new run is a new engine
// and starts with a new session.
namespace engine {
class Engine;
}

class SessionManager {
  public:
    // The session of the engine's run, made on first use.
    static SessionManager& Of(engine::Engine& engine);

    int CurrentLevel = 0;                   // zero-based index of the level being played
    int VehicleNo = 0;                      // vehicle record within the level, not the selected bus
    int TotolVehicleInLevel = 0;            // vehicle records of the current level
    bool GameStart = false;                 // the level may still complete or run out of time
    int timeI = 0;                          // whole seconds left on the level clock
    bool GameComplete = false;              // the level's goal has been reached
    static constexpr int TotalLevels = 13;  // limit of the unlocked-level counter
    int Checkpoint = 0;                     // checkpoint within the current vehicle's group
    int TotalEnemy = 0;                     // enemies of a kill-enemy level; never reset otherwise
    int killedEnemy = 0;                    // enemies killed in the current level

    // When a level's layout starts: clears the per-level counters and flags, keeping
    // CurrentLevel, TotolVehicleInLevel and TotalEnemy.
    void ResetLevelState();
};
