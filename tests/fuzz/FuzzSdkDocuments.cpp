// The SDK's configuration appliers on any server answer: the ads and the analytics document are
// parsed and applied (or found unparseable) without a crash, and the ads manager's start-up
// reads what was applied.
#include "FuzzAssets.h"
#include "platform/engine/GameObject.h"
#include "sdk/ads/AdMediationServerController.h"
#include "sdk/ads/LumoAdsManager.h"
#include "sdk/analytics/LumoAnalyticsManager.h"
#include "sdk/analytics/LumoAnalyticsServerController.h"

namespace {

// The SDK's objects of the first scene, without a domain: nothing is downloaded.
constexpr const char* kSdkScene = R"({"objects": [{"name": "LumoSDK", "components": [
    {"type": "LumoAllPluginsDonotDestroy"}, {"type": "LumoLogsManager"},
    {"type": "LumoAdsManager"}, {"type": "LumoAnalyticsManager"}]}]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzzing::FuzzEngine* fuzz = [] {
        fuzzing::WriteAsset("scenes/Fuzz.json", kSdkScene);
        auto* made = new fuzzing::FuzzEngine();
        made->engine().scenes().LoadScene(0);
        made->Frames(1);
        return made;
    }();
    engine::GameObject* sdk = nullptr;
    for (engine::GameObject* root : fuzz->engine().scenes().Roots()) {
        if (root->name() == "LumoSDK")
            sdk = root;
    }
    auto* ads = sdk->GetComponent<LumoAdsManager>();
    auto* analytics = sdk->GetComponent<LumoAnalyticsManager>();
    const std::string text(fuzzing::AsText(data, size));
    AdMediationServerController::Instance(fuzz->engine()).populateLumoAdsParamsFromFile(text, *ads);
    LumoAnalyticsServerController::Instance(fuzz->engine())
        .populateLumoAnalyticsParamsFromFile(text, *analytics);
    fuzz->Frames(1);
    return 0;
}
