// The scenario-script loader on any text: a script loads or is refused with a ScriptError.
#include "FuzzAssets.h"
#include "busgame/Platform.h"
#include "platform/runner/ScenarioSteps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::ScenarioSteps steps = [] {
        engine::ScenarioSteps registry;
        engine::AddPlatformSteps(registry);
        return registry;
    }();
    const std::string path = fuzzing::WriteAsset("script.json", fuzzing::AsText(data, size));
    try {
        steps.LoadScript(path);
    } catch (const engine::ScriptError&) {
    }
    return 0;
}
