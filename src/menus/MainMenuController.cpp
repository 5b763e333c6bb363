/*
 * Sets up the main menu in Start and answers its buttons. Start may call the Play handler itself,
 * and that handler reads nextbtn again to tell a player coming from the next-level button from an
 * ordinary press. Banners are asked for last on both paths.
 */
#include "menus/MainMenuController.h"

#include "level/UIManager.h"
#include "menus/MenuActions.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/ClickActions.h"
#include "progress/PlayerPrefz.h"
#include "sdk/crosspromo/CrossPromoCalls.h"
#include "sound/GTSoundManager.h"

void MainMenuController::Describe(engine::Fields<MainMenuController>& fields) {
    fields.Add("sharedContent", &MainMenuController::sharedContent)
        .Add("tuttorialPanel", &MainMenuController::tuttorialPanel)
        .Add("watchVideoReward", &MainMenuController::watchVideoReward)
        .Add("clearSavedPrefs", &MainMenuController::clearSavedPrefs);
    engine::ClickActions::Add("openVehicalSelection", &MainMenuController::openVehicalSelection);
    engine::ClickActions::Add("openTuttorialPanel", &MainMenuController::openTuttorialPanel);
    engine::ClickActions::Add("closeTuttorialPanel", &MainMenuController::closeTuttorialPanel);
    engine::ClickActions::Add("wathcVideo", &MainMenuController::wathcVideo);
}

void MainMenuController::Start() {
    // Runs before the rest of the setup, so that nothing later in Start works from keys about to
    // be erased.
    if (clearSavedPrefs)
        engine::Prefs::DeleteAll(engine());
    GTSoundManager::Request(engine(), GTSoundManager::SoundName::MMMUSIC);
    crosspromo::ShowIconsAfresh(engine(), ScreeName::MainMenu);
    // On this path the icons just shown are hidden again by openVehicalSelection, and its click
    // sound plays although no button was pressed.
    if (UIManager::nextbtn(engine()) == 1)
        openVehicalSelection();
    menus::ShowBanners(engine());
}

void MainMenuController::openVehicalSelection() {
    GTSoundManager::Click(engine());
    crosspromo::HideIcons(engine());
    if (UIManager::nextbtn(engine()) != 1) {
        menus::ShowInterstitial(engine(), PlaceholderName::MainMenuPlay);
        menus::LogEvent(engine(), LumoAnalyticsEvent::PlayBtn);
    }
    // The two panels change together or not at all: with an empty handle the main menu stays up.
    if (SharedContent* shared = sharedContent.Get()) {
        menus::Show(shared->levelselection, true);
        menus::Show(shared->mainMenu, false);
    }
}

void MainMenuController::openTuttorialPanel() {
    GTSoundManager::Click(engine());
    menus::LogEvent(engine(), LumoAnalyticsEvent::HelpBtn);
    menus::Show(tuttorialPanel, true);
}

void MainMenuController::closeTuttorialPanel() {
    GTSoundManager::Click(engine());
    menus::Show(tuttorialPanel, false);
}

void MainMenuController::wathcVideo() {
    // The cast cuts off the fraction, so 99.9 adds 99 and the default 100 adds 100.
    PlayerPrefz::AddIntoTotalCash(engine(), static_cast<int>(watchVideoReward));
}
