#pragma once
// The main menu panel: menu music, Play (which opens the level selection), the tutorial panel
// and a fixed cash reward button. After the next-level button of a level (UIManager::nextbtn 1)
// it goes on to the level selection at once, with no interstitial and no Play event.
#include "level/SharedContent.h"
#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

class MainMenuController : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<MainMenuController>& fields);

    void Start() override;

    // Play; despite its name it opens the level selection panel.
    void openVehicalSelection();
    void openTuttorialPanel();
    void closeTuttorialPanel();
    // Pays the integer part of watchVideoReward at each press; it shows no video.
    void wathcVideo();

    engine::Handle<SharedContent> sharedContent;
    engine::Handle<engine::GameObject> tuttorialPanel;
    float watchVideoReward = 100;
    // Erases every saved key each time the main menu starts.
    bool clearSavedPrefs = false;
};
