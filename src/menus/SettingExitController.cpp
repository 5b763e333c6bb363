/*
 * Two panels of button handlers, with the music and effect switches kept in saved preferences and
 * not in fields. Start turns the saved flags into pictures and starts the music, and each switch
 * handler reads its flag afresh, writes the opposite value and makes the picture and the sound
 * follow. Describe ties the handlers and the scene fields to their text names, so a method and its
 * registered name have to be kept in step by hand.
 */
#include "menus/SettingExitController.h"

#include "menus/MenuActions.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/ClickActions.h"
#include "platform/ui/Image.h"
#include "progress/Constants.h"
#include "sound/GTSoundManager.h"

namespace {
// The switch picture goes over the button's own picture.
void ShowSwitch(const engine::Handle<engine::Button>& button,
                const std::shared_ptr<const engine::Sprite>& sprite) {
    // A missing button, or a button without a picture, is skipped, so a switch still works when
    // its picture is not wired up.
    if (engine::Image* image = button ? button->image() : nullptr)
        image->SetOverrideSprite(sprite);
}

// The default of 0 means that a player with no saved value starts with music and effects on.
bool Muted(engine::Engine& engine, std::string_view key) {
    return engine::Prefs::GetInt(engine, key, 0) != 0;
}
}  // namespace

void SettingExitController::Describe(engine::Fields<SettingExitController>& fields) {
    using C = SettingExitController;
    fields.Add("settingPanel", &C::settingPanel)
        .Add("exitPanel", &C::exitPanel)
        .Add("musicImg", &C::musicImg)
        .Add("soundImg", &C::soundImg)
        .Add("musicOn", &C::musicOn)
        .Add("musicOff", &C::musicOff)
        .Add("soundOn", &C::soundOn)
        .Add("soundOff", &C::soundOff);
    engine::ClickActions::Add("openSettings", &C::openSettings);
    engine::ClickActions::Add("closeSettings", &C::closeSettings);
    engine::ClickActions::Add("musicBtnClick", &C::musicBtnClick);
    engine::ClickActions::Add("soundBtnClick", &C::soundBtnClick);
    engine::ClickActions::Add("openExit", &C::openExit);
    engine::ClickActions::Add("exitOk", &C::exitOk);
    engine::ClickActions::Add("exitCancel", &C::exitCancel);
}

// Only the audible case is handled: while a flag says muted, that button keeps its own picture and
// no music is requested.
void SettingExitController::Start() {
    if (!Muted(engine(), Constants::kKEYISMUSICMUTE)) {
        ShowSwitch(musicImg, musicOn);
        GTSoundManager::Request(engine(), GTSoundManager::SoundName::MMMUSIC);
    }
    if (!Muted(engine(), Constants::kKEYISSOUNDMUTE))
        ShowSwitch(soundImg, soundOn);
}

void SettingExitController::openSettings() {
    GTSoundManager::Click(engine());
    menus::LogEvent(engine(), LumoAnalyticsEvent::SettingsBtn);
    menus::ShowInterstitial(engine(), PlaceholderName::SettingsBtn);
    menus::Show(settingPanel, true);
}

void SettingExitController::closeSettings() {
    GTSoundManager::Click(engine());
    menus::Show(settingPanel, false);
}

// The saved flag decides the direction. With 0 stored, a press writes 1 and stops the music; the
// next press reads 1, writes 0 and requests the menu music again.
void SettingExitController::musicBtnClick() {
    if (Muted(engine(), Constants::kKEYISMUSICMUTE)) {
        ShowSwitch(musicImg, musicOn);
        // Cleared before the music is requested, so code that reads the flag while serving the
        // request already finds music unmuted.
        engine::Prefs::SetInt(engine(), Constants::kKEYISMUSICMUTE, 0);
        GTSoundManager::Request(engine(), GTSoundManager::SoundName::MMMUSIC);
    } else {
        ShowSwitch(musicImg, musicOff);
        engine::Prefs::SetInt(engine(), Constants::kKEYISMUSICMUTE, 1);
        if (GTSoundManager* sound = GTSoundManager::instance(engine()))
            sound->StopMusic();
    }
    GTSoundManager::Click(engine());
    engine::log().Info("MusicbtnClick");
}

void SettingExitController::soundBtnClick() {
    if (Muted(engine(), Constants::kKEYISSOUNDMUTE)) {
        ShowSwitch(soundImg, soundOn);
        engine::Prefs::SetInt(engine(), Constants::kKEYISSOUNDMUTE, 0);
    } else {
        ShowSwitch(soundImg, soundOff);
        engine::Prefs::SetInt(engine(), Constants::kKEYISSOUNDMUTE, 1);
        // There may be no sound manager yet; the saved flag has changed all the same and holds for
        // the next scene.
        if (GTSoundManager* sound = GTSoundManager::instance(engine()))
            sound->StopSound();
    }
    // Comes after the flag is written, so the click is handled under the new setting and not the
    // old one.
    GTSoundManager::Click(engine());
    engine::log().Info("SoundbtnClick");
}

void SettingExitController::openExit() {
    menus::Show(exitPanel, true);
}

void SettingExitController::exitOk() {
    menus::Show(exitPanel, false);
    menus::ShowInterstitial(engine(), PlaceholderName::Location1);
    engine().app().Quit();
}

void SettingExitController::exitCancel() {
    menus::Show(exitPanel, false);
}
