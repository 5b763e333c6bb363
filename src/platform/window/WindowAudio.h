#pragma once
// Sound for the desktop (a module): at the end of every frame the mixer is brought in line with
// the scene's audio sources. A source that plays sounds its clip (looped or once, at its volume)
// on a mixer channel of its own, from the start again when it is played again, at its pitch
// (through a Resampler on the channel, which follows the source's pitch as it changes); a paused
// source, and every source while the listener is paused, holds; a stopped or finished one is
// silent. A clip played once sounds for its length at pitch 1, as headless: pitched up it ends
// sooner, and pitched down the rest goes unheard.
// Clips are assets/audio/<name>.wav. Without a sound device, or for a clip without a file, the
// game runs on silently (with a warning in the log, once).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Object.h"
#include "platform/engine/Engine.h"
#include "platform/window/Resampler.h"

struct Mix_Chunk;

namespace engine {

class AudioSource;
class GameObject;

class WindowAudio : public EngineModule {
  public:
    static constexpr int kChannels = 32;

    WindowAudio();
    ~WindowAudio() override;

    bool open() const { return open_; }
    // Sources sounding on the mixer now, and whether `source` is one that is heard (for tests).
    int Sounding() const;
    bool Sounding(const AudioSource& source) const;
    void EndOfFrame() override;

  private:
    struct Voice {
        int channel = -1;
        std::uint64_t plays = 0;
        Mix_Chunk* chunk = nullptr;
        // Read by the mixer's thread while the channel sounds.
        std::unique_ptr<Resampler> resampler;
    };
    Mix_Chunk* Chunk(const std::string& clip);
    void Collect(GameObject& object, std::vector<AudioSource*>& sources) const;
    void Sync(AudioSource& source, bool listenerPaused, Voice& voice);
    int FreeChannel() const;
    // Starts `chunk` on the voice's channel from its beginning, at the source's pitch.
    void Start(const AudioSource& source, Mix_Chunk* chunk, Voice& voice) const;

    bool open_ = false;
    int rate_ = 0;      // frames a second, and
    int channels_ = 0;  // samples a frame, of the mixer's output and of every chunk
    std::map<std::string, Mix_Chunk*> chunks_;  // null: no file, warned once
    // By the source's object id (index and generation).
    std::map<std::uint64_t, Voice> voices_;
    std::map<std::uint64_t, Voice> synced_;  // while a frame is synced
};

}  // namespace engine
