/*
 * Keeps a choice between two modes in step with two pictures. Start saves the sprites the images
 * came with, so that a choice can put both back and then mark one. The mode goes to the session at
 * once, while a flag in this object opens the way to the vehicle selection.
 */
#include "menus/GameModesController.h"

#include "menus/MenuActions.h"
#include "platform/ui/ClickActions.h"
#include "progress/SessionManager.h"
#include "sound/GTSoundManager.h"

namespace {
void SetPicture(const engine::Handle<engine::Image>& image,
                const std::shared_ptr<const engine::Sprite>& sprite) {
    // An empty handle is skipped, so callers need not check whether the panel has this image.
    if (engine::Image* target = image.Get())
        target->SetSprite(sprite);
}
}  // namespace

void GameModesController::Describe(engine::Fields<GameModesController>& fields) {
    fields.Add("sharedContent", &GameModesController::sharedContent)
        .Add("freeModeImg", &GameModesController::freeModeImg)
        .Add("chellangeModeImg", &GameModesController::chellangeModeImg)
        .Add("freeModeSpriteSelected", &GameModesController::freeModeSpriteSelected)
        .Add("chellangeModeSpriteSelected", &GameModesController::chellangeModeSpriteSelected);
    engine::ClickActions::Add("selectGameMode", &GameModesController::selectGameMode);
    engine::ClickActions::Add("resetModeImgs", &GameModesController::resetModeImgs);
    engine::ClickActions::Add("openVehicalSelections", &GameModesController::openVehicalSelections);
    engine::ClickActions::Add("openMainMenu", &GameModesController::openMainMenu);
}

// Has to run before the first reset or choice, since the normal sprites are null pointers until
// they are read here.
void GameModesController::Start() {
    if (const engine::Image* free = freeModeImg.Get())
        freeModeSpriteNormal = free->sprite();
    if (const engine::Image* challenge = chellangeModeImg.Get())
        chellangeModeSpriteNormal = challenge->sprite();
}

void GameModesController::selectGameMode(int mode) {
    SessionManager::Of(engine()).CurrentLevel = mode;
    isModeSelected = true;
    // Both pictures go back first, so a change from 0 to 1 leaves only the challenge picture
    // marked. A mode other than 0 or 1 is still stored and counts as chosen, but marks neither.
    resetModeImgs();
    if (mode == 1)
        SetPicture(chellangeModeImg, chellangeModeSpriteSelected);
    else if (mode == 0)
        SetPicture(freeModeImg, freeModeSpriteSelected);
}

// Touches the pictures only: the stored mode and isModeSelected keep their values.
void GameModesController::resetModeImgs() {
    SetPicture(freeModeImg, freeModeSpriteNormal);
    SetPicture(chellangeModeImg, chellangeModeSpriteNormal);
}

void GameModesController::openVehicalSelections() {
    if (!isModeSelected)
        return;
    if (SharedContent* shared = sharedContent.Get())
        menus::Show(shared->vehicalSelection, true);
    gameObject().SetActive(false);
}

void GameModesController::openMainMenu() {
    GTSoundManager::Click(engine());
    if (SharedContent* shared = sharedContent.Get())
        menus::Show(shared->mainMenu, true);
    gameObject().SetActive(false);
}
