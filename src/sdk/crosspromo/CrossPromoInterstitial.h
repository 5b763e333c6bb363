#pragma once
// The full-screen cross-promotion advert, which the ads manager also shows as its LUMOADS
// network. Each close (the close control, or the install button, which first opens the store
// page) moves on to the next app; after twice as many closes as there are apps it reports not
// loaded for the rest of the run. Keep this component off its panel.
#include <string>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/base/Multicast.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "sdk/crosspromo/AppDetails.h"
#include "sdk/crosspromo/CrossPromotionServerController.h"

class CrossPromoInterstitial : public engine::Behaviour {
  public:
    using AdEvent = engine::Multicast<const std::string&>;

    static void Describe(engine::Fields<CrossPromoInterstitial>& fields);

    // The engine's live interstitial; null when there is none. For immediate use only.
    static CrossPromoInterstitial* Instance(engine::Engine& engine);

    // Only loaded ("Interstitial"), opening ("video") and closed ("video") are ever raised; the
    // others are there for listeners written against every advert network's events.
    struct AdEvents {
        AdEvent _onAdLoaded;
        AdEvent _onAdFailedToLoad;
        AdEvent _onAdFailedToShow;
        AdEvent _onAdOpening;
        AdEvent _onAdClosed;
        AdEvent _onUserEarnedReward;
    };
    // The events of the engine's interstitial.
    static AdEvents& Events(engine::Engine& engine);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool isLoaded() const { return _isLoaded; }
    // Nothing unless loaded; otherwise opens the panel on the prepared app.
    void showInterstitial();
    // The close control.
    void hideInterstitial();
    // The install button.
    void OnClick();

    void CrossPromotionServerController__onInterstitialLoaded(const std::vector<AppDetails>& apps);

    engine::Handle<engine::GameObject> _interstitialPanel;
    engine::Handle<engine::Button> _installButton;
    engine::Handle<engine::Image> _adImage;
    int currentIndex = 0;
    std::vector<AppDetails> _crossPromoAppsData;
    bool _isLoaded = false;
    std::string currentURL;
    std::string currentPackage;
    int imprCount = 0;
    int maxCount = 0;

  private:
    void Advance();
    void Prepare();

    CrossPromotionServerController::AppsLoaded::Id interstitialsListener_ = 0;
};
