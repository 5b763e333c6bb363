#pragma once
// The per-level records of the gameplay scene. When created it switches on the root of level
// SessionManager::CurrentLevel, which sets that level up at once (see Level). A CurrentLevel
// that is not an index of LevelData is logged, and then no level runs.
#include <string>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class LevelManager : public engine::Behaviour {
  public:
    struct levels {
        static void Describe(engine::Fields<levels>& f);

        std::string Name;  // for the level designer only
        engine::Handle<engine::GameObject> level;
        bool useTime = false;  // a countdown clock, shown on the HUD
        float time = 0;        // seconds on the clock at the start
        bool useObjective = false;
        std::string Objective;  // shown when the scene starts
        bool HaveCutscene = false;
        engine::Handle<engine::GameObject> Cutscene;  // the end cutscene
        float CutsceneTime = 0;                       // seconds it runs before the result panel
        bool PlayOnLast = false;                      // play it on completion (with HaveCutscene)
    };

    static void Describe(engine::Fields<LevelManager>& f);

    void Awake() override;

    // The record of the level being played; null when CurrentLevel is not an index of
    // LevelData. For immediate use only.
    const levels* getInfo() const;

    std::vector<levels> LevelData;
};
