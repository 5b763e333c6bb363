// The audio manifest on any text: a clip is found, missing, or the manifest refused with a
// LoadError.
#include "FuzzAssets.h"
#include "platform/audio/AudioClip.h"
#include "platform/base/LoadError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::WriteAsset("audio/manifest.json", fuzzing::AsText(data, size));
    fuzzing::FuzzEngine fuzz;
    for (const char* clip : {"Scream1", "", "clips"}) {
        try {
            engine::AssetTraits<engine::AudioClip>::Find(fuzz.engine().assets(), clip);
        } catch (const engine::LoadError&) {
            return 0;
        }
    }
    return 0;
}
