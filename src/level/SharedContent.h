#pragma once
// The menu scene's shared references: the panels that the menus show and hide in place. When the
// scene starts it runs at normal speed with the main menu shown; the back key shows the exit
// panel.
#include "level/GameplayUI.h"
#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Text.h"

class SharedContent : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<SharedContent>& fields);

    void Start() override;
    void Update() override;

    // The menu panels' objects; their controllers reach each other through these.
    engine::Handle<engine::GameObject> mainMenu;
    engine::Handle<engine::GameObject> gameModes;
    engine::Handle<engine::GameObject> vehicalSelection;
    engine::Handle<engine::GameObject> trackSelection;
    engine::Handle<engine::GameObject> levelselection;
    GameplayUI gameplayUI;
    engine::Handle<engine::Text> coins;
    engine::Handle<engine::GameObject> loadingScreen;
    engine::Handle<engine::GameObject> exit;
    bool ClearPrefs = false;
};
