/*
 * Offers named click actions that play music and button sounds on three sources: one for the
 * background, one on the component's own object and one shared by the play and success sounds.
 * Each method that starts a sound first reads the saved switch for its kind, and the clip changes
 * go through PlayOn. Pausing and volume changes ignore the switches.
 */
#include "sound/SoundController.h"

#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/ClickActions.h"
#include "progress/Constants.h"

namespace {
// Only the value 1 counts as on, so a stored 2 is off just as 0 is.
bool MusicOn(engine::Engine& engine) {
    return engine::Prefs::GetInt(engine, Constants::kKEYISMUSICMUTE, 1) == 1;
}
bool EffectsOn(engine::Engine& engine) {
    return engine::Prefs::GetInt(engine, "Sound", 1) == 1;
}
}  // namespace

void SoundController::Describe(engine::Fields<SoundController>& fields) {
    fields.Add("bgMainMenu", &SoundController::bgMainMenu)
        .Add("bgGameplay", &SoundController::bgGameplay)
        .Add("normalBtn", &SoundController::normalBtn)
        .Add("playBtn", &SoundController::playBtn)
        .Add("success", &SoundController::success)
        .Add("audioSourceBG", &SoundController::audioSourceBG)
        .Add("audioSourceSuccess", &SoundController::audioSourceSuccess);
    // The names are paired with the methods here; setBGSound is the one that takes a value, the
    // volume.
    engine::ClickActions::Add("pauseBGSound", &SoundController::pauseBGSound);
    engine::ClickActions::Add("resumeBGSound", &SoundController::resumeBGSound);
    engine::ClickActions::Add("setBGSound", &SoundController::setBGSound);
    engine::ClickActions::Add("playBGMainMenu", &SoundController::playBGMainMenu);
    engine::ClickActions::Add("playBGGamePlay", &SoundController::playBGGamePlay);
    engine::ClickActions::Add("normalBtnSound", &SoundController::normalBtnSound);
    engine::ClickActions::Add("playBtnSound", &SoundController::playBtnSound);
    engine::ClickActions::Add("successSound", &SoundController::successSound);
}

void SoundController::Start() {
    // normalBtnSound depends on this lookup and stays silent until Start has run, as PlayOn skips
    // a null source.
    audioSource = GetComponent<engine::AudioSource>();
    engine::DontDestroyOnLoad(gameObject());
}

void SoundController::PlayOn(engine::AudioSource* source,
                             const std::shared_ptr<const engine::AudioClip>& clip) {
    if (!source)
        return;
    // Neither loop nor volume is touched, so both stay as the source has them; a volume from
    // setBGSound carries over to the next track.
    source->SetClip(clip);
    source->Play();
}

void SoundController::pauseBGSound() {
    if (engine::AudioSource* bg = audioSourceBG.Get())
        bg->Pause();
}

void SoundController::resumeBGSound() {
    // Plays whatever clip the source holds; it does not choose between menu and level music.
    if (engine::AudioSource* bg = audioSourceBG.Get(); bg && MusicOn(engine()))
        bg->Play();
}

void SoundController::setBGSound(float volume) {
    if (engine::AudioSource* bg = audioSourceBG.Get())
        bg->SetVolume(volume);
}

void SoundController::playBGMainMenu() {
    // While music is off even the clip is left alone, so a later resumeBGSound plays the track
    // that was set before.
    if (MusicOn(engine()))
        PlayOn(audioSourceBG.Get(), bgMainMenu);
}

void SoundController::playBGGamePlay() {
    if (MusicOn(engine()))
        PlayOn(audioSourceBG.Get(), bgGameplay);
}

void SoundController::normalBtnSound() {
    if (EffectsOn(engine()))
        PlayOn(audioSource.Get(), normalBtn);
}

void SoundController::playBtnSound() {
    if (EffectsOn(engine()))
        PlayOn(audioSourceSuccess.Get(), playBtn);
}

void SoundController::successSound() {
    // Shares its source with playBtnSound, so whichever comes second replaces the other's clip.
    if (EffectsOn(engine()))
        PlayOn(audioSourceSuccess.Get(), success);
}
