/*
 * Finds a clip's length in the audio manifest and builds a new AudioClip from it on each
 * successful call. Unknown names give null, while malformed data throws.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <filesystem>

#include "platform/base/LoadError.h"
#include "platform/res/Assets.h"

namespace engine {

std::shared_ptr<const AudioClip> AssetTraits<AudioClip>::Find(const Assets& assets,
                                                              const std::string& name) {
    const std::string path = assets.PathOf("audio/manifest.json");
    // A missing manifest counts as having no clips, not as an error.
    if (!std::filesystem::is_regular_file(path))
        return nullptr;
    const auto& manifest = assets.Document(path);
    if (!manifest.is_object() || !manifest.contains("clips") || !manifest["clips"].is_object())
        throw LoadError(path + R"(: expected {"clips": {"name": {"length": seconds}, ...}})");
    const auto& clips = manifest["clips"];
    auto clip = clips.find(name);
    if (clip == clips.end())
        return nullptr;
    // Each test guards the next: the length is read as a double only once it is known to exist and
    // be a number.
    const bool ok =
        clip->is_object() && clip->contains("length") && (*clip)["length"].is_number() &&
        std::isfinite((*clip)["length"].get<double>()) && (*clip)["length"].get<double>() >= 0;
    if (!ok)
        throw LoadError(path + ": clips." + name + ": expected {\"length\": seconds, 0 or more}");
    return std::make_shared<const AudioClip>(AudioClip{name, (*clip)["length"].get<double>()});
}

}  // namespace engine
