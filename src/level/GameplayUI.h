#pragma once
// The gameplay panels as the menu scene's shared references list them; no code reads them.
#include "platform/base/Handle.h"
#include "platform/engine/Fields.h"

struct GameplayUI {
    static void Describe(engine::Fields<GameplayUI>& fields);

    engine::Handle<engine::GameObject> gameplayPanel;
    engine::Handle<engine::GameObject> pausePanel;
    engine::Handle<engine::GameObject> totalCoinsText;
    engine::Handle<engine::GameObject> trackCompletePanel;
    engine::Handle<engine::GameObject> trackCompleteRewardText;
    engine::Handle<engine::GameObject> lvlCmpBestText;
    engine::Handle<engine::GameObject> lvlCmpCurrentText;
    engine::Handle<engine::GameObject> trackFailPanel;
    engine::Handle<engine::GameObject> lvlFailBestText;
    engine::Handle<engine::GameObject> watchVideoPanel;
};
