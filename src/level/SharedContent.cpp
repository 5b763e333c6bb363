/*
 * Binds the menu scene's panels to its data, sets the opening state once and then polls the back
 * key each frame. mainMenu and exit are used without a null test, so the scene has to assign both.
 */
#include "level/SharedContent.h"

#include "platform/engine/Engine.h"

void SharedContent::Describe(engine::Fields<SharedContent>& fields) {
    fields.Add("mainMenu", &SharedContent::mainMenu)
        .Add("gameModes", &SharedContent::gameModes)
        .Add("vehicalSelection", &SharedContent::vehicalSelection)
        .Add("trackSelection", &SharedContent::trackSelection)
        .Add("levelselection", &SharedContent::levelselection)
        .Add("gameplayUI", &SharedContent::gameplayUI)
        .Add("coins", &SharedContent::coins)
        .Add("loadingScreen", &SharedContent::loadingScreen)
        .Add("exit", &SharedContent::exit)
        .Add("ClearPrefs", &SharedContent::ClearPrefs);
}

void SharedContent::Start() {
    // UIManager::ShowObjective sets the scale to 0, so the menu sets its own value instead of
    // relying on the last scene's.
    engine().time().SetTimeScale(1);
    mainMenu->SetActive(true);
}

void SharedContent::Update() {
    // Reacts to the press only; pressing again leaves the panel shown.
    if (engine().input().GetKeyDown(engine::KeyCode::Escape))
        exit->SetActive(true);
}
