/*
 * Turns a sound name into a clip on one of two sources, one for looped music and one for single
 * effects. A call to Request finds the manager that claimed the engine's slot in Awake and passes
 * the name to PlayMusic, which sorts it into PlayMusicClip or PlayEffect. Both read the saved
 * switch at the moment of playing, so a changed setting counts from the next request on. Since all
 * effects share a source, a new one takes the place of the one before.
 */
#include "sound/GTSoundManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/prefs/Prefs.h"
#include "progress/Constants.h"

namespace {
// A missing key reads as 0, so nothing is muted until a nonzero value has been saved.
bool Muted(engine::Engine& engine, std::string_view key) {
    return engine::Prefs::GetInt(engine, key, 0) != 0;
}
}  // namespace

void GTSoundManager::Describe(engine::Fields<GTSoundManager>& fields) {
    fields.Add("_audioSource", &GTSoundManager::_audioSource)
        .Add("MMMusic", &GTSoundManager::MMMusic)
        .Add("GPMusic", &GTSoundManager::GPMusic)
        .Add("BTNClickSFX", &GTSoundManager::BTNClickSFX)
        .Add("GameOverSFX", &GTSoundManager::GameOverSFX)
        .Add("GameCmpltSFX", &GTSoundManager::GameCmpltSFX)
        .Add("ScreamSoundSFX", &GTSoundManager::ScreamSoundSFX)
        .Add("TypingSoundSFX", &GTSoundManager::TypingSoundSFX)
        .Add("PurchaseSFX", &GTSoundManager::PurchaseSFX);
}

bool GTSoundManager::EffectsOn(engine::Engine& engine) {
    return !Muted(engine, Constants::kKEYISSOUNDMUTE);
}

GTSoundManager* GTSoundManager::instance(engine::Engine& engine) {
    return engine::InstanceSlot<GTSoundManager>::Of(engine).Get();
}

void GTSoundManager::Request(engine::Engine& engine, SoundName name) {
    if (GTSoundManager* manager = instance(engine))
        manager->PlayMusic(name);
}

void GTSoundManager::Awake() {
    // A latecomer returns before Claim, so the slot keeps pointing to the first manager, whose
    // music goes on across the scene change.
    if (GTSoundManager* current = instance(engine()); current && current != this) {
        engine::Destroy(gameObject());
        return;
    }
    engine::InstanceSlot<GTSoundManager>::Claim(*this);
    engine::DontDestroyOnLoad(gameObject());
}

void GTSoundManager::Start() {
    audioSource_Sounds = GetComponent<engine::AudioSource>();
}

// Looks the source up again while the handle is empty, because the slot is claimed in Awake and a
// request can therefore arrive before Start has run.
engine::AudioSource* GTSoundManager::Effects() {
    if (!audioSource_Sounds)
        audioSource_Sounds = GetComponent<engine::AudioSource>();
    return audioSource_Sounds.Get();
}

void GTSoundManager::PlayMusic(SoundName name) {
    switch (name) {
        case SoundName::MMMUSIC:
            return PlayMusicClip(MMMusic);
        case SoundName::GPMusic:
            return PlayMusicClip(GPMusic);
        case SoundName::TypingSoundSFX: {
            // Typing never cuts into an effect that is playing (a clip change would stop it).
            engine::AudioSource* effects = Effects();
            if (!effects || effects->isPlaying())
                return;
            return PlayEffect(TypingSoundSFX);
        }
        case SoundName::BTNClickSFX:
            return PlayEffect(BTNClickSFX);
        case SoundName::GameOverSFX:
            return PlayEffect(GameOverSFX);
        case SoundName::GameCmpltSFX:
            return PlayEffect(GameCmpltSFX);
        case SoundName::ScreamSoundSFX:
            return PlayEffect(ScreamSoundSFX);
        case SoundName::PurchaseSFX:
            return PlayEffect(PurchaseSFX);
    }
}

void GTSoundManager::PlayMusicClip(const std::shared_ptr<const engine::AudioClip>& clip) {
    engine::AudioSource* music = _audioSource.Get();
    if (!music)
        return;
    // Clip and loop are set even while music is muted, so the source already holds the right track
    // if it is played later.
    music->SetClip(clip);
    music->SetLoop(true);
    if (!Muted(engine(), Constants::kKEYISMUSICMUTE))
        music->Play();
}

void GTSoundManager::PlayEffect(const std::shared_ptr<const engine::AudioClip>& clip) {
    engine::AudioSource* effects = Effects();
    if (!effects)
        return;
    effects->SetClip(clip);
    // The loop flag is cleared each time so that an effect ends by itself, whatever the source was
    // set to before.
    effects->SetLoop(false);
    if (EffectsOn(engine()))
        effects->Play();
}

// Stops the music whatever the switch says; the clip stays on the source.
void GTSoundManager::StopMusic() {
    if (engine::AudioSource* music = _audioSource.Get())
        music->Stop();
}

// Reaches only the manager's own effects source; sounds on other objects' sources, such as those
// of DriveSounds, go on.
void GTSoundManager::StopSound() {
    if (engine::AudioSource* effects = Effects())
        effects->Stop();
}
