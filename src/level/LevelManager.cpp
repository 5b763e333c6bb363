/*
 * Finds the record of the session's current level and switches on that level's root object when
 * the scene starts. Awake clears the session's level state, then goes through getInfo, the same
 * bounds-checked lookup that other code can call.
 */
#include "level/LevelManager.h"

#include "platform/base/Log.h"
#include "progress/SessionManager.h"

void LevelManager::levels::Describe(engine::Fields<levels>& f) {
    f.Add("Name", &levels::Name)
        .Add("level", &levels::level)
        .Add("useTime", &levels::useTime)
        .Add("time", &levels::time)
        .Add("useObjective", &levels::useObjective)
        .Add("Objective", &levels::Objective)
        .Add("HaveCutscene", &levels::HaveCutscene)
        .Add("Cutscene", &levels::Cutscene)
        .Add("CutsceneTime", &levels::CutsceneTime)
        .Add("PlayOnLast", &levels::PlayOnLast);
}

void LevelManager::Describe(engine::Fields<LevelManager>& f) {
    f.Add("LevelData", &LevelManager::LevelData);
}

// The sign is tested before the cast, since -1 as a size_t would be a huge index. With 5 records,
// 0 to 4 pass and 5 gives null. The result points into LevelData, so a change to the vector can
// leave it dangling.
const LevelManager::levels* LevelManager::getInfo() const {
    const int index = SessionManager::Of(engine()).CurrentLevel;
    if (index < 0 || static_cast<std::size_t>(index) >= LevelData.size())
        return nullptr;
    return &LevelData[static_cast<std::size_t>(index)];
}

void LevelManager::Awake() {
    // A new gameplay scene starts clean even when no level can run: a completion left over from
    // the level played before must not complete (and pay) this one.
    SessionManager::Of(engine()).ResetLevelState();
    const std::string where = "LevelManager: LevelData[" +
                              std::to_string(SessionManager::Of(engine()).CurrentLevel) + "]";
    const levels* info = getInfo();
    if (!info) {
        engine::log().Error(where + " does not exist: CurrentLevel is beyond the " +
                            std::to_string(LevelData.size()) + " levels");
        return;
    }
    // Logged only when both flags ask for the cutscene, and the level still starts without it.
    if (info->HaveCutscene && info->PlayOnLast && !info->Cutscene)
        engine::log().Error(where + ".Cutscene is missing");
    if (!info->level) {
        engine::log().Error(where + ".level is missing");
        return;
    }
    // Switching the root on sets the level up at once, so the session has to be reset before this
    // line.
    info->level->SetActive(true);
}
