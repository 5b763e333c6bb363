#pragma once
// Downloads the cross promotion of the chosen domain each time it is enabled: the game's group
// and on/off switch, the group document "MoreApps.json", then for every listed app other than the
// game itself an icon (PNG), an interstitial picture and a banner picture (JPEG), and hands each
// kind's list of apps to its display component through a static callback. Nothing is cached
// between runs and nothing is retried.
//
// Everything that comes from the server is untrusted: the game's own identifier is
// percent-encoded into the queries, only identifiers of Android package syntax are taken from the
// document (others are skipped and logged), and pictures are decoded with size caps.
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Multicast.h"
#include "platform/engine/Behaviour.h"
#include "platform/json/JsonNode.h"
#include "platform/res/PictureDecoder.h"
#include "sdk/crosspromo/AppDetails.h"

class CrossPromotionServerController : public engine::Behaviour {
  public:
    using AppsLoaded = engine::Multicast<const std::vector<AppDetails>&>;

    void OnEnable() override;

    // Raised at most once per enabling, each with a list of at least one app in the document's
    // order. Main thread only, like every listener list of the engine.
    static inline AppsLoaded _onCrossPromoIconLoaded;
    static inline AppsLoaded _onInterstitialLoaded;
    static inline AppsLoaded _onCrossPromoBannerLoaded;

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

  private:
    struct PictureKind {
        const std::string& folder;
        const std::string& extension;
        std::string_view startText;
        std::string_view errorText;
        engine::PictureFormat format;
        AppsLoaded& callback;
    };

    engine::Routine GetGroup();
    engine::Routine GetPackages();
    engine::Routine LoadPictures(PictureKind kind, std::vector<std::string> packages);
    // The group's identifiers that may be requested, in order; others are logged and left out.
    std::vector<std::string> AcceptedPackages(const engine::JsonNode& list);
};
