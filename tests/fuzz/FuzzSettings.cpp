// The settings document (app.json) and the build list on any text: each is read or refused with
// a LoadError.
#include "FuzzAssets.h"
#include "platform/app/Application.h"
#include "platform/base/LoadError.h"
#include "platform/res/Assets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzzing::AsText(data, size);
    try {
        engine::AppSettings::Load(fuzzing::WriteAsset("settings/app.json", text));
    } catch (const engine::LoadError&) {
    }
    fuzzing::WriteAsset("settings/build.json", text);
    try {
        engine::Assets(fuzzing::AssetsDir() + "/settings").LoadBuildList();
    } catch (const engine::LoadError&) {
    }
    return 0;
}
