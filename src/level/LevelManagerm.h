#pragma once
// A per-scene holder of the levels' LevelDetail components, by level index.
#include <vector>

#include "level/LevelDetail.h"
#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

class LevelManagerm : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<LevelManagerm>& fields);

    // The detail of SessionManager::CurrentLevel; null (and an error in the log) when the list
    // has no entry for it.
    engine::Handle<LevelDetail> getCurrentLevel() const;

    std::vector<engine::Handle<LevelDetail>> levelsInfo;
};
