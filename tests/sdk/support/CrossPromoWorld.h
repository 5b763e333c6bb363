#pragma once
// An SDK world with the game's cross-promotion objects, and what the cross-promotion tests read
// from it: the displays, the downloader's log lines, the URLs opened.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/crosspromo/CrossPromoBanner.h"
#include "sdk/crosspromo/CrossPromoClientController.h"
#include "sdk/crosspromo/CrossPromoInterstitial.h"
#include "support/ContentServer.h"
#include "support/SdkWorld.h"

namespace sdktest {

class CrossPromoWorld {
  public:
    explicit CrossPromoWorld(const std::string& baseUrl, SdkScene scene = {});

    SdkWorld& sdk() { return sdk_; }
    testing_support::World& world() { return sdk_.world(); }

    // Loads the first scene, then runs frames until every web request is done and nothing has
    // been sent for a few frames (at most 10 seconds of real time).
    void LoadAndDownload();
    // Runs frames until `done` answers true (at most 10 seconds of real time); false on time-out.
    bool RunUntil(const std::function<bool()>& done);

    CrossPromoClientController& icons();
    CrossPromoBanner& banner();
    CrossPromoInterstitial& interstitial();

    // The package shown by a display's image ("" for none).
    static std::string Shown(const engine::Image* image);
    std::string IconShown();
    std::string BannerShown();
    // The icon panel's own active switch and its scale.
    bool IconPanelActive();
    float IconPanelScale();

    // The downloader's SDK lines, as "level CrossPromotionServerController: text".
    std::vector<std::string> DownloaderLines() const;
    // The lines of the displays.
    std::vector<std::string> DisplayLines() const;
    // URLs opened, in order.
    std::vector<std::string> OpenedUrls() const;

  private:
    SdkWorld sdk_;
};

// A private server that answers the game's group query with `group` and its switch query with
// `enabled` (nginx map values).
std::unique_ptr<ContentServer> ServerFor(const std::string& group, const std::string& enabled);

// Adds the document and the pictures of every package in `pictures`, copied from the shared
// server (those it has).
void Serve(ContentServer& server, const std::string& document,
           const std::vector<std::string>& pictures);

}  // namespace sdktest
