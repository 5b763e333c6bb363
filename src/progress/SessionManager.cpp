/*
 * Fetches the session held in the engine's own state and zeroes its per-level fields in place.
 */
#include "progress/SessionManager.h"

#include "platform/engine/Engine.h"

SessionManager& SessionManager::Of(engine::Engine& engine) {
    return engine.State<SessionManager>();
}

void SessionManager::ResetLevelState() {
    killedEnemy = 0;
    VehicleNo = 0;
    timeI = 0;
    Checkpoint = 0;
    GameStart = false;
    GameComplete = false;
}
