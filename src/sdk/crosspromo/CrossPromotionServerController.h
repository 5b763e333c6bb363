#pragma once
// Downloads the cross promotion of the chosen domain each time it is enabled: the game's group
// and on/off switch, the group document "MoreApps.json", then for every listed app other than the
// game itself an icon (PNG), an interstitial picture and a banner picture (JPEG), and hands each
// kind's list of apps to its display component through its engine's callback. Nothing is retried.
//
// A group document that asks for it ("KeepLastGood": true, with "ConfigMaxAgeDays" and
// "MinFetchIntervalSeconds" as for the ads and analytics documents) is kept in the data directory
// together with the two controllers' answers and every picture that was shown, once all three
// kinds are in: a later start whose group, switch or document download fails, or that is within
// the fetch interval, shows the kept answer instead. An answer that switches cross promotion off
// (or names no group) forgets the kept one.
//
// Everything that comes from the server is untrusted: the game's own identifier is
// percent-encoded into the queries, only identifiers of Android package syntax are taken from the
// document (others are skipped and logged), and pictures are decoded with caps that fit their
// slots and a cap on the pixels that all of them hold at once; a picture over a cap is left out,
// with a line naming its package and the cap.
//
// The network never holds the game for long: every request gives up after 10 seconds, the group
// and switch queries go out together (with the configurations of start-up), and each kind's
// pictures share one 10-second time-out, a few of them in flight at a time.
#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Multicast.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/json/JsonNode.h"
#include "platform/net/WebRequest.h"
#include "platform/res/PictureBudget.h"
#include "platform/res/PictureDecoder.h"
#include "sdk/core/LumoKeptConfig.h"
#include "sdk/crosspromo/AppDetails.h"

class CrossPromotionServerController : public engine::Behaviour {
  public:
    using AppsLoaded = engine::Multicast<const std::vector<AppDetails>&>;

    void OnEnable() override;

    // Raised at most once per enabling, each with a list of at least one app in the document's
    // order. Main thread only, like every listener list of the engine.
    struct LoadedEvents {
        AppsLoaded _onCrossPromoIconLoaded;
        AppsLoaded _onInterstitialLoaded;
        AppsLoaded _onCrossPromoBannerLoaded;
    };
    // The engine's callbacks, which its downloaders raise and its displays listen to.
    static LoadedEvents& Events(engine::Engine& engine);

    std::string googleStoreBaseURL = "https://play.google.com/store/apps/details?id=";
    std::string storeBaseURL = googleStoreBaseURL;
    std::string baseURL;
    std::string crossPromoURL = "CrossPromotion/";
    std::string controllerName = "GroupsController.php?unique_identifier=";
    std::string controllerName2 = "EnableController.php?unique_identifier=";
    std::string packagesURL = "MoreApps.json";
    std::string iconsURL = "Icons/";
    std::string iconsExtention = ".png";
    std::string InterStitialURL = "Interstitials/";
    std::string InterStitialExtention = ".jpg";
    std::string BannerURL = "Banner/";
    std::string BannerExtention = ".jpg";
    std::string group;
    std::string IsEnabled;

    // The caps of each kind, from its slot on the canvas (720 units high) drawn at up to 1.5
    // times that on a phone's screen: icons at most 200 units, the banner 640 x 100, the
    // interstitial the whole 1280 x 720. The bytes cap the download as well as the decode.
    static constexpr engine::PictureLimits kIconLimits{1024 * 1024, 512, 512};
    static constexpr engine::PictureLimits kBannerLimits{1024 * 1024, 1280, 200};
    static constexpr engine::PictureLimits kInterstitialLimits{4 * 1024 * 1024, 1920, 1080};
    // The decoded pixels of every picture this downloader has made and someone still holds.
    static constexpr std::size_t kPicturesCapBytes = 64 * 1024 * 1024;
    // Picture requests of one kind in flight at once: the bodies held wait for their decode.
    static constexpr std::size_t kPicturesInFlight = 8;

  private:
    using Deadline = std::chrono::steady_clock::time_point;

    struct PictureKind {
        const std::string& folder;
        const std::string& extension;
        std::string_view startText;
        std::string_view errorText;
        engine::PictureFormat format;
        engine::PictureLimits limits;
        AppsLoaded& callback;
    };

    // One enabling's answer while its pictures come in: kept, when its document asks for it,
    // once every kind is done.
    struct Answer {
        engine::JsonNode document;
        std::string text;
        bool keep = false;
        // The controllers' texts and each picture shown, in the kept copy's form.
        std::map<std::string, std::string> attachments;
        std::size_t kindsLeft = 0;
    };

    engine::Routine GetGroup();
    engine::Routine GetPackages();
    engine::Routine LoadPictures(PictureKind kind, std::vector<std::string> packages,
                                 std::shared_ptr<Answer> answer);
    // Icons, interstitials and banners, with this downloader's picture budget.
    std::vector<PictureKind> Kinds();
    // Decodes one app's picture and adds the app; false (logged) when it is no picture of the
    // kind or over its caps.
    bool AddApp(const PictureKind& kind, const std::string& package,
                std::span<const unsigned char> bytes, std::vector<AppDetails>& apps);
    static void Hand(const PictureKind& kind, const std::vector<AppDetails>& apps);
    // The kept copy's name of a picture: "Icons/com.example.app.png".
    static std::string AttachmentName(const PictureKind& kind, const std::string& package);
    void ApplyKept(const LumoKeptConfig::Copy& copy, std::string_view why);
    engine::Routine ApplyKeptWithinFetchInterval(LumoKeptConfig::Copy copy);
    // After a failed download: the kept answer when there is one within its ConfigMaxAgeDays.
    bool ApplyFreshKept();
    // Sends the request for one picture, bounded by the kind's deadline.
    std::shared_ptr<engine::WebRequest> SendPicture(const PictureKind& kind,
                                                    const std::string& package, Deadline deadline);
    // The group's identifiers that may be requested, in order; others are logged and left out.
    std::vector<std::string> AcceptedPackages(const engine::JsonNode& list);

    engine::PictureBudget pictureBudget_{kPicturesCapBytes};
    LumoKeptConfig kept_{"CrossPromotion"};
};
