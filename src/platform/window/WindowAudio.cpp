#include "platform/window/WindowAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"

namespace engine {

namespace {
std::uint64_t KeyOf(const Object& object) {
    const ObjectId id = object.Id();
    return (std::uint64_t{id.index} << 32) | id.generation;
}

// The mixer hands a channel's samples, in its output's format, to the channel's effects before
// it sets their volume and mixes them: the resampler writes over them what is heard.
void Resample(int /*channel*/, void* stream, int bytes, void* resampler) {
    auto& playback = *static_cast<Resampler*>(resampler);
    playback.Fill(static_cast<std::int16_t*>(stream),
                  static_cast<std::size_t>(bytes) / sizeof(std::int16_t) / playback.channels());
}

// Halting a channel drops its effects only while it sounds: a resampler that is about to go
// must be off every channel, sounding or not.
void Silence(int channel) {
    Mix_HaltChannel(channel);
    Mix_UnregisterAllEffects(channel);
}
}  // namespace

WindowAudio::WindowAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log().Warning(std::string("no sound device, the game runs silently: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The format asked for is kept (only the rate and the channels may differ from those asked
    // for): 16-bit samples, which the resamplers read and write.
    Uint16 format = 0;
    Mix_QuerySpec(&rate_, &format, &channels_);
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

WindowAudio::~WindowAudio() {
    if (!open_)
        return;
    // Channels are halted before their chunks are freed, and chunks are freed before the device
    // closes.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) {
        if (chunk)
            Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* WindowAudio::Chunk(const std::string& clip) {
    auto found = chunks_.find(clip);
    if (found != chunks_.end())
        return found->second;
    Mix_Chunk* chunk = nullptr;
    const std::string path = engine().assets().PathOf("audio/" + clip + ".wav");
    if (IsPlainName(clip) && std::filesystem::is_regular_file(path))
        chunk = Mix_LoadWAV(path.c_str());
    if (!chunk)
        log().Warning("sound " + clip + " has no playable file " + path + ": it stays silent");
    chunks_.emplace(clip, chunk);
    return chunk;
}

void WindowAudio::Collect(GameObject& object, std::vector<AudioSource*>& sources) const {
    // Stops at an inactive object, which leaves out everything below it; for the rest activeSelf
    // is enough, since the walk began at an active root.
    if (!object.activeSelf())
        return;
    for (AudioSource* source : object.GetComponents<AudioSource>()) {
        if (source->enabled())
            sources.push_back(source);
    }
    for (const auto& child : object.children())
        Collect(*child, sources);
}

int WindowAudio::FreeChannel() const {
    // Channels of sources not yet synced this frame, and of those synced already, are taken.
    auto takenIn = [](const std::map<std::uint64_t, Voice>& voices, int channel) {
        return std::any_of(voices.begin(), voices.end(), [channel](const auto& entry) {
            return entry.second.channel == channel;
        });
    };
    for (int channel = 0; channel < kChannels; ++channel) {
        if (!takenIn(voices_, channel) && !takenIn(synced_, channel))
            return channel;
    }
    return -1;
}

void WindowAudio::Sync(AudioSource& source, bool listenerPaused, Voice& voice) {
    const bool sounding = source.isPlaying() || source.paused();
    Mix_Chunk* chunk = sounding && source.clip() ? Chunk(source.clip()->name) : nullptr;
    if (!chunk) {
        if (voice.channel >= 0)
            Silence(voice.channel);
        voice = {};
        return;
    }
    if (voice.channel < 0 || voice.plays != source.plays() || voice.chunk != chunk) {
        if (voice.channel < 0)
            voice.channel = FreeChannel();
        if (voice.channel < 0)
            return;  // every channel is busy: this one sounds once another is free
        Start(source, chunk, voice);
    }
    voice.resampler->SetPitch(source.pitch());
    Mix_Volume(voice.channel, static_cast<int>(std::lround(source.volume() * MIX_MAX_VOLUME)));
    if (listenerPaused || source.paused()) {
        Mix_Pause(voice.channel);
    } else {
        Mix_Resume(voice.channel);
    }
}

void WindowAudio::Start(const AudioSource& source, Mix_Chunk* chunk, Voice& voice) const {
    Silence(voice.channel);
    // On before the channel sounds, so that no part of the clip is heard at the wrong rate.
    voice.resampler = std::make_unique<Resampler>(
        reinterpret_cast<const std::int16_t*>(chunk->abuf),
        chunk->alen / sizeof(std::int16_t) / static_cast<std::size_t>(channels_), channels_, rate_,
        source.loop(), source.pitch());
    Mix_RegisterEffect(voice.channel, Resample, nullptr, voice.resampler.get());
    Mix_PlayChannel(voice.channel, chunk, source.loop() ? -1 : 0);
    voice.plays = source.plays();
    voice.chunk = chunk;
}

void WindowAudio::EndOfFrame() {
    if (!open_)
        return;
    std::vector<AudioSource*> sources;
    for (GameObject* root : engine().scenes().Roots()) {
        if (root->activeInHierarchy())
            Collect(*root, sources);
    }
    const bool listenerPaused = AudioListener::pause(engine());
    synced_.clear();
    for (AudioSource* source : sources) {
        const std::uint64_t key = KeyOf(*source);
        auto found = voices_.find(key);
        Voice voice;
        if (found != voices_.end()) {
            voice = std::move(found->second);
            voices_.erase(found);
        }
        Sync(*source, listenerPaused, voice);
        if (voice.channel >= 0)
            synced_.emplace(key, std::move(voice));
    }
    // Sources that are gone or switched off fall silent.
    for (auto& [key, voice] : voices_)
        Silence(voice.channel);
    voices_.swap(synced_);
    synced_.clear();
}

// Counts sources holding a channel after the last EndOfFrame, paused ones included.
int WindowAudio::Sounding() const {
    return static_cast<int>(voices_.size());
}

bool WindowAudio::Sounding(const AudioSource& source) const {
    const auto found = voices_.find(KeyOf(source));
    return found != voices_.end() && Mix_Playing(found->second.channel) &&
           !Mix_Paused(found->second.channel);
}

}  // namespace engine
