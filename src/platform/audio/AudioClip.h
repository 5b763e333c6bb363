#pragma once
// A sound clip, by name from scene data. Headless there is no sound, only each clip's length,
// from assets/audio/manifest.json: {"clips": {"BTNClickSFX": {"length": 0.4}, ...}}.
#include <memory>
#include <string>

#include "platform/base/AssetTraits.h"

namespace engine {

struct AudioClip {
    std::string name;
    double length = 0;  // seconds
};

template <>
struct AssetTraits<AudioClip> {
    static constexpr const char* kind = "audio";
    // Null when the manifest lists no such clip; throws LoadError for a bad manifest.
    static std::shared_ptr<const AudioClip> Find(const Assets& assets, const std::string& name);
};

}  // namespace engine
