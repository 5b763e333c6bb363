// The cross-promotion flow on any server answers: the group document and the pictures come from
// the input and are served over loopback to the first scene's SDK and cross-promotion objects,
// whose downloader reads the document, asks for every listed app's pictures, decodes them under
// their caps and hands the lists to the displays, which show them.
//
// Input: the document "MoreApps.json" (group "Group1"), then kSeparator and the bytes served as
// every icon, then kSeparator and the bytes served as every interstitial and banner; a part left
// out is served empty.
#include <chrono>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzAssets.h"
#include "platform/net/WebRequests.h"
#include "platform/res/Assets.h"
#include "support/ScriptedServer.h"

namespace {

constexpr std::string_view kSeparator = "\n--8<--\n";
// Frames run after the last request is done, for the displays to take up the lists.
constexpr int kQuietFrames = 3;
constexpr int kMaxFrames = 600;

// The shipped first scene's SDK and cross-promotion objects.
std::string FirstSceneSdk() {
    const auto splash = nlohmann::ordered_json::parse(
        engine::ReadFile(fuzzing::AssetsDir() + "/scenes/Splash.json").value());
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    for (const auto& object : splash["objects"]) {
        if (object["name"] == "LumoSDK" || object["name"] == "CrossPromotion")
            objects.push_back(object);
    }
    return nlohmann::ordered_json{{"objects", objects}}.dump();
}

// The input's next part, up to the separator or the end.
std::string_view NextPart(std::string_view& input) {
    const std::size_t end = input.find(kSeparator);
    const std::string_view part = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + kSeparator.size());
    return part;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool written = [] {
        fuzzing::WriteAsset("scenes/Fuzz.json", FirstSceneSdk());
        return true;
    }();
    (void)written;
    std::string_view input = fuzzing::AsText(data, size);
    const std::string document(NextPart(input));
    const std::string icon(NextPart(input));
    const std::string jpeg(NextPart(input));
    const sdktest::ScriptedServer server({{"CrossPromotion/GroupsController.php", "Group1"},
                                          {"CrossPromotion/EnableController.php", "1"},
                                          {"CrossPromotion/MoreApps.json", document},
                                          {"CrossPromotion/Icons/", icon},
                                          {"CrossPromotion/Interstitials/", jpeg},
                                          {"CrossPromotion/Banner/", jpeg}},
                                         sdktest::ScriptedServer::Unknown::NotFound);

    fuzzing::FuzzEngine fuzz;
    fuzz.engine().app().OverrideSdkBaseUrl(server.Url(""));
    fuzz.engine().scenes().LoadScene(0);
    int quiet = 0;
    for (int frame = 0; frame < kMaxFrames && quiet < kQuietFrames; ++frame) {
        fuzz.Frames(1);
        while (engine::webRequests().InFlight() > 0)
            engine::webRequests().PollWaiting(std::chrono::milliseconds(10));
        quiet = engine::webRequests().InFlight() == 0 ? quiet + 1 : 0;
    }
    return 0;
}
