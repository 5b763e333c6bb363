#pragma once
// Sound for the desktop (a module): at the end of every frame the mixer is brought in line with
// the scene's audio sources. A source that plays sounds its clip (looped or once, at its volume)
// on a mixer channel of its own, from the start again when it is played again; a paused source,
// and every source while the listener is paused, holds; a stopped or finished one is silent.
// Clips are assets/audio/<name>.wav. Without a sound device, or for a clip without a file, the
// game runs on silently (with a warning in the log, once).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Object.h"
#include "platform/engine/Engine.h"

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
    // Sources sounding on the mixer now (for tests).
    int Sounding() const;
    void EndOfFrame() override;

  private:
    struct Voice {
        int channel = -1;
        std::uint64_t plays = 0;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* Chunk(const std::string& clip);
    void Collect(GameObject& object, std::vector<AudioSource*>& sources) const;
    void Sync(AudioSource& source, bool listenerPaused, Voice& voice);
    int FreeChannel() const;

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // null: no file, warned once
    // By the source's object id (index and generation).
    std::map<std::uint64_t, Voice> voices_;
    std::map<std::uint64_t, Voice> synced_;  // while a frame is synced
};

}  // namespace engine
