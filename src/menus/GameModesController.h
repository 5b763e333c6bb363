#pragma once
// The game modes panel: free (0) and challenge (1). The chosen mode goes into
// SessionManager::CurrentLevel; the panel leads on to the vehicle selection once one is chosen.
#include <memory>

#include "level/SharedContent.h"
#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/res/Sprite.h"
#include "platform/ui/Image.h"

class GameModesController : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<GameModesController>& fields);

    void Start() override;

    void selectGameMode(int mode);
    void resetModeImgs();
    // Only once a mode has been chosen.
    void openVehicalSelections();
    void openMainMenu();

    engine::Handle<SharedContent> sharedContent;
    engine::Handle<engine::Image> freeModeImg;
    engine::Handle<engine::Image> chellangeModeImg;
    std::shared_ptr<const engine::Sprite> freeModeSpriteSelected;
    std::shared_ptr<const engine::Sprite> chellangeModeSpriteSelected;

  private:
    std::shared_ptr<const engine::Sprite> freeModeSpriteNormal;
    std::shared_ptr<const engine::Sprite> chellangeModeSpriteNormal;
    bool isModeSelected = false;
};
