/*
 * Registers each panel and text handle under its own member name, which is the key that scene data
 * uses, so a renamed key no longer matches data saved under the old one.
 */
#include "level/GameplayUI.h"

void GameplayUI::Describe(engine::Fields<GameplayUI>& fields) {
    fields.Add("gameplayPanel", &GameplayUI::gameplayPanel)
        .Add("pausePanel", &GameplayUI::pausePanel)
        .Add("totalCoinsText", &GameplayUI::totalCoinsText)
        .Add("trackCompletePanel", &GameplayUI::trackCompletePanel)
        .Add("trackCompleteRewardText", &GameplayUI::trackCompleteRewardText)
        .Add("lvlCmpBestText", &GameplayUI::lvlCmpBestText)
        .Add("lvlCmpCurrentText", &GameplayUI::lvlCmpCurrentText)
        .Add("trackFailPanel", &GameplayUI::trackFailPanel)
        .Add("lvlFailBestText", &GameplayUI::lvlFailBestText)
        .Add("watchVideoPanel", &GameplayUI::watchVideoPanel);
}
