/*
 * Steps a scene with the cross-promotion objects frame by frame while web requests proceed in real
 * time, then reads back what the displays show, log and open. A test with its own content calls
 * ServerFor() and Serve() first, builds the world on that server's URL and calls
 * LoadAndDownload(). The display readers go through the scene's instances, so they need the scene
 * loaded. The log and trace readers only filter what the world has recorded.
 */
#include "support/CrossPromoWorld.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/base/Trace.h"
#include "platform/net/WebRequests.h"
#include "platform/ui/RectTransform.h"
#include "support/Pictures.h"
#include "support/SdkServer.h"

namespace sdktest {

namespace {

constexpr auto kRealTimeLimit = std::chrono::seconds(10);
// A single idle frame proves little, because handling one answer may start the next request a
// frame later.
constexpr int kQuietFrames = 5;

// As in the game's first scene, the SDK's log is on from the start, so that what the downloader
// reports when it is enabled is seen.
SdkScene WithCrossPromotion(SdkScene scene) {
    scene.crossPromo = true;
    // Only the exact text "{}" counts as not given. A scene with ads fields of its own keeps them,
    // and must set _LumoLogs itself to have the log on from the start.
    if (scene.adsFields == "{}")
        scene.adsFields = R"({"_LumoLogs": true})";
    return scene;
}

}  // namespace

CrossPromoWorld::CrossPromoWorld(const std::string& baseUrl, SdkScene scene)
    : sdk_(baseUrl, WithCrossPromotion(std::move(scene))) {}

bool CrossPromoWorld::RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kRealTimeLimit;
    // The condition is tested before the deadline, so one that already holds runs no frame, and
    // one met by the last frame counts even if time has just run out.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        world().Frames(1);
        // Gives the network real time to answer; without the pause, frames would spin by much
        // faster than replies can arrive.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void CrossPromoWorld::LoadAndDownload() {
    sdk_.Load();
    int quiet = 0;
    RunUntil([&quiet] {
        // Any request in flight starts the count again: 0, 0, 1, 0, 0, 0, 0, 0 in flight gives 1,
        // 2, 0, 1, 2, 3, 4, 5 and ends at the eighth check. The result of RunUntil() is not passed
        // on, so after a time-out the caller simply finds the world as far as it got.
        quiet = engine::webRequests().InFlight() == 0 ? quiet + 1 : 0;
        return quiet >= kQuietFrames;
    });
}

CrossPromoClientController& CrossPromoWorld::icons() {
    // The instance is dereferenced unchecked, here and in the two accessors below, so the scene
    // must have been loaded.
    return *CrossPromoClientController::Instance(world().engine());
}

CrossPromoBanner& CrossPromoWorld::banner() {
    return *CrossPromoBanner::Instance(world().engine());
}

CrossPromoInterstitial& CrossPromoWorld::interstitial() {
    return *CrossPromoInterstitial::Instance(world().engine());
}

std::string CrossPromoWorld::Shown(const engine::Image* image) {
    return image && image->sprite() ? image->sprite()->name : "";
}

std::string CrossPromoWorld::IconShown() {
    return Shown(icons()._crossPromoBtn->image());
}

std::string CrossPromoWorld::BannerShown() {
    return Shown(banner()._crossPromoBtn->image());
}

bool CrossPromoWorld::IconPanelActive() {
    return icons()._CrossPromoPannel->activeSelf();
}

float CrossPromoWorld::IconPanelScale() {
    // Only x is read, so this stands for the whole scale only while the panel is scaled evenly.
    return icons()._CrossPromoPannel->GetComponent<engine::RectTransform>()->localScale().x;
}

std::vector<std::string> CrossPromoWorld::DownloaderLines() const {
    return sdk_.SdkLinesOf({"CrossPromotionServerController"});
}

std::vector<std::string> CrossPromoWorld::DisplayLines() const {
    return sdk_.SdkLinesOf(
        {"CrossPromoClientController", "CrossPromoBanner", "CrossPromoInterstitial"});
}

std::vector<std::string> CrossPromoWorld::OpenedUrls() const {
    std::vector<std::string> urls;
    for (const auto& line : sdk_.world().trace().Recorded()) {
        if (line["kind"] == "url")
            urls.push_back(line["url"].get<std::string>());
    }
    return urls;
}

std::unique_ptr<ContentServer> ServerFor(const std::string& group, const std::string& enabled) {
    // Each argument becomes one nginx map entry, key, value and semicolon: group "2" gives
    // "com.lumo.busmissions 2;". The values go in unquoted, so they must be valid there as they
    // are.
    return std::make_unique<ContentServer>("com.lumo.busmissions " + group + ";\n",
                                           "com.lumo.busmissions " + enabled + ";\n");
}

void Serve(ContentServer& server, const std::string& document,
           const std::vector<std::string>& pictures) {
    // An empty document writes no file, which leaves the server without a MoreApps.json.
    if (!document.empty())
        server.Write("CrossPromotion/MoreApps.json", document);
    for (const std::string& package : pictures) {
        for (const std::string& path :
             {"Icons/" + package + ".png", "Interstitials/" + package + ".jpg",
              "Banner/" + package + ".jpg"}) {
            // A package need not have all three pictures. For "a" the candidates are Icons/a.png,
            // Interstitials/a.jpg and Banner/a.jpg, and those not on disk are skipped without an
            // error.
            if (std::filesystem::exists(SdkServer::ContentDir() / "CrossPromotion" / path))
                server.Write("CrossPromotion/" + path,
                             testing_support::AsText(testing_support::ServerPicture(path)));
        }
    }
}

}  // namespace sdktest
