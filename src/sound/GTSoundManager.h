#pragma once
// The game's one sound manager: looping music (menu or level) on the music source, short effects
// on the effects source (the source on the manager's own object). It obeys the saved switches
// "Music" and "sound" (0 or absent: on). The first manager created serves the whole run: it
// survives scene loads, and a later one is destroyed as soon as it is created; each engine has its
// own. Callers ask through Request, which skips the call while no manager lives.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

class GTSoundManager : public engine::Behaviour {
  public:
    enum class SoundName {
        MMMUSIC = 0,
        GPMusic = 1,
        BTNClickSFX = 2,
        GameOverSFX = 3,
        GameCmpltSFX = 4,
        ScreamSoundSFX = 5,
        TypingSoundSFX = 6,
        PurchaseSFX = 7,
    };

    static void Describe(engine::Fields<GTSoundManager>& fields);

    // The engine's manager in use; null when none lives.
    static GTSoundManager* instance(engine::Engine& engine);
    // PlayMusic on the engine's manager in use, if any.
    static void Request(engine::Engine& engine, SoundName name);
    // The button click, as every menu and HUD button plays it first.
    static void Click(engine::Engine& engine) { Request(engine, SoundName::BTNClickSFX); }
    // The saved effects switch: every effect of the game, on this manager's source or another's,
    // sounds only while it is on.
    static bool EffectsOn(engine::Engine& engine);

    void Awake() override;
    void Start() override;

    void PlayMusic(SoundName name);
    void StopMusic();
    void StopSound();

    engine::Handle<engine::AudioSource> _audioSource;
    std::shared_ptr<const engine::AudioClip> MMMusic;
    std::shared_ptr<const engine::AudioClip> GPMusic;
    std::shared_ptr<const engine::AudioClip> BTNClickSFX;
    std::shared_ptr<const engine::AudioClip> GameOverSFX;
    std::shared_ptr<const engine::AudioClip> GameCmpltSFX;
    std::shared_ptr<const engine::AudioClip> ScreamSoundSFX;
    std::shared_ptr<const engine::AudioClip> TypingSoundSFX;
    std::shared_ptr<const engine::AudioClip> PurchaseSFX;

  private:
    // The effects source; null until found on the manager's object.
    engine::AudioSource* Effects();
    void PlayMusicClip(const std::shared_ptr<const engine::AudioClip>& clip);
    void PlayEffect(const std::shared_ptr<const engine::AudioClip>& clip);

    engine::Handle<engine::AudioSource> audioSource_Sounds;
};
