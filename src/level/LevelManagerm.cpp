/*
 * Looks up the LevelDetail at the session's current level index in a list filled from scene data.
 */
#include "level/LevelManagerm.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "progress/SessionManager.h"

void LevelManagerm::Describe(engine::Fields<LevelManagerm>& fields) {
    fields.Add("levelsInfo", &LevelManagerm::levelsInfo);
}

engine::Handle<LevelDetail> LevelManagerm::getCurrentLevel() const {
    const int level = SessionManager::Of(engine()).CurrentLevel;
    // The sign is tested before the cast; an empty list refuses every index.
    if (level < 0 || static_cast<std::size_t>(level) >= levelsInfo.size()) {
        engine::log().Error("LevelManagerm: no level detail for level " + std::to_string(level) +
                            " on " + gameObject().Path());
        return nullptr;
    }
    // An entry can itself be an empty handle, which is returned without a log.
    return levelsInfo[static_cast<std::size_t>(level)];
}
