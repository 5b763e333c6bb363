// The scene loader on any text: a scene file must load or be refused with a LoadError, and a
// loaded one must run its first frames.
#include "FuzzAssets.h"
#include "platform/base/LoadError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::WriteAsset("scenes/Fuzz.json", fuzzing::AsText(data, size));
    fuzzing::FuzzEngine fuzz;
    try {
        fuzz.engine().scenes().ValidateBuildList();
    } catch (const engine::LoadError&) {
        return 0;
    }
    fuzz.engine().scenes().LoadScene(0);
    fuzz.Frames(3);
    return 0;
}
