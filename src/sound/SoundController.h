#pragma once
// A simpler sound component for buttons wired to it in a scene; no game code calls it. Its
// switches read the other way round from GTSoundManager's: "Music" 1 (also when absent) means
// music on, and effects play while "Sound" (capital S, which nothing writes) is 1 or absent. It
// survives scene loads from its start on, with no single-instance rule.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

class SoundController : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<SoundController>& fields);

    void Start() override;

    void pauseBGSound();
    void resumeBGSound();
    void setBGSound(float volume);
    void playBGMainMenu();
    void playBGGamePlay();
    void normalBtnSound();
    void playBtnSound();
    void successSound();

    std::shared_ptr<const engine::AudioClip> bgMainMenu;
    std::shared_ptr<const engine::AudioClip> bgGameplay;
    std::shared_ptr<const engine::AudioClip> normalBtn;
    std::shared_ptr<const engine::AudioClip> playBtn;
    std::shared_ptr<const engine::AudioClip> success;
    engine::Handle<engine::AudioSource> audioSourceBG;
    engine::Handle<engine::AudioSource> audioSourceSuccess;

  private:
    static void PlayOn(engine::AudioSource* source,
                       const std::shared_ptr<const engine::AudioClip>& clip);

    engine::Handle<engine::AudioSource> audioSource;
};
