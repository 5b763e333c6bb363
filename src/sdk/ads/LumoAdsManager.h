#pragma once
// The one component through which the game shows adverts, on a node of the first scene that it
// keeps alive across scene loads. It owns the SDK's log switch and the ads gate. Its creation
// step sends the ads configuration request; its start step waits for it and applies it (the
// blocking wait holds the main thread for at most the request's 10-second time-out), and an
// applied configuration sets up the ad networks: AdMob (application, banners 1 and 2, two
// interstitial units, the rewarded advert, the native rectangle) and Unity Ads (interstitial,
// rewarded and banner placements).
//
// The game's contract: ShowInterstitial, ShowRewardedVideo and the banner and native-rectangle
// operations. Each first asks the gate and does nothing at all while ads are switched off.
// Interstitials and rewarded videos walk the placement's configured networks in order until one
// shows an advert. Everything runs on the main thread; the ad clients deliver their events there.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ads/Advertisement.h"
#include "platform/base/Handle.h"
#include "platform/base/Multicast.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/net/WebRequest.h"
#include "sdk/ads/LumoAdNetworkIDS.h"
#include "sdk/ads/LumoAdType.h"
#include "sdk/ads/LumoInterstitialPacing.h"
#include "sdk/ads/LumoLoadRetry.h"

namespace admob {
class BannerView;
class InterstitialAd;
class RewardedAd;
}  // namespace admob

// The rewarded callback: (adState, adTag). It is called only when the viewer earned the reward,
// always with ("incentivized_result_complete", "Lumo_rewardedReceiveReward"). It may run after
// the scene of its caller is gone: a callback that refers to a scene object holds a Handle.
using OnRewardedComplete =
    std::function<void(const std::string& adState, const std::string& adTag)>;

class LumoAdsManager : public engine::Behaviour, public unityads::IUnityAdsListener {
  public:
    static constexpr std::string_view kRewardedResultComplete = "incentivized_result_complete";
    static constexpr std::string_view kRewardedTag = "Lumo_rewardedReceiveReward";
    static constexpr std::string_view kRewardedNotAvailable =
        "Rewarded video not available, Try again later.";

    static void Describe(engine::Fields<LumoAdsManager>& fields);

    // The engine's registered manager. While none lives, the first active one in the engine's
    // loaded scenes is registered, its log switch turned on and its node marked to survive scene
    // loads. Null when the scenes hold none. For immediate use only.
    static LumoAdsManager* Instance(engine::Engine& engine);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // --- The game's contract ---
    // Shows at most one interstitial for the placement; the caller is told nothing.
    void ShowInterstitial(PlaceholderName placeholderName);
    // Shows at most one rewarded video for the placement. The callback is bound to the advert
    // that this request shows: it is called at most once, and only by that advert's reward. When
    // no configured network has a video, the player sees a native alert.
    void ShowRewardedVideo(PlaceholderName placeholderName, OnRewardedComplete rewardedcallback);
    // Banner 1 and banner 2 share the game's hide flag (_isDevBannerHide).
    void showBanner();
    void hideBanner();
    void showBanner2();
    void hideBanner2();
    void showNativeRect();
    void hideNativeRect();
    // Destroy a view for the rest of the run: later shows and hides of that slot do nothing.
    void destroyBanner();
    void destroyBanner2();
    void destroyNativeRect();

    // The ads gate: false (logging "Ads are disabled From Server") while ads are switched off.
    bool ShouldProceedForAds();

    // --- Configuration ---
    // Sets the configuration request's 10-second time-out and sends it; returns it at once.
    std::shared_ptr<engine::WebRequest> SendAdsJson(std::shared_ptr<engine::WebRequest> request);
    // Waits on the main thread, polling, until the sent request is done (success, error or
    // time-out), and returns it.
    std::shared_ptr<engine::WebRequest> GetAdsJson(std::shared_ptr<engine::WebRequest> request);
    // The packaged fallback configuration "AdsData".
    void ReadJsonAdsDataFromFile();
    // Raised by the configuration loader once a configuration is applied: sets up the networks.
    void AdMediationServerController_onPopulateLumoAdsParmsCallback();
    void IntializeAdnetworks();

    // --- Requests and attempts (each attempt answers whether an advert was shown) ---
    void RequestAdmobInterstitial();
    void RequestAdmobInterstitialHigh();
    void RequestAdmobRewardedVideo();
    void RequestUnityInterstitial();
    void RequestUnityRewardedAds();
    bool showAdmobInterstitialHigh();
    bool showAdmobInterstitial();
    bool ShowUnityInterstitial();
    // The cross-promotion interstitial as the network LUMOADS.
    bool ShowLumoAdsInterstitial();
    bool showAdmobRewardedAds();
    bool ShowUnityRewardedAds();

    // --- Unity Ads listener ---
    void OnUnityAdsReady(const std::string& placementId) override;
    void OnUnityAdsDidError(const std::string& message) override;
    void OnUnityAdsDidStart(const std::string& placementId) override;
    void OnUnityAdsDidFinish(const std::string& placementId, unityads::ShowResult result) override;
    void OnUnityAdsFailedToLoad(const std::string& placementId,
                                const std::string& message) override;
    void OnUnityAdsPaid(const std::string& placementId, double value) override;

    // The format of a Unity placement of this manager ("interstitial", "rewarded", "banner"), and
    // the name its load retry is counted under ("unity interstitial video").
    std::string UnityFormat(const std::string& placementId) const;
    std::string UnityUnit(const std::string& placementId) const;

    // --- Cross-promotion interstitial events, listened to while the manager is enabled ---
    void CrossPromoInterstitial__onAdLoaded(const std::string& type);
    void CrossPromoInterstitial__onAdOpening(const std::string& type);
    // Banner 1 and the native rectangle come back unless the game hid them meanwhile.
    void CrossPromoInterstitial__onAdClosed(const std::string& type);

    // Scene values until the configuration replaces them.
    bool _LumoLogs = false;
    bool _AllEnabled = false;
    bool _TestMode = false;
    LumoAdType _lumoAdType;
    LumoAdNetworkIDS _lumoAdNetworkIDS;

    // An ads manager has been created in the engine's run.
    static bool& isFromAwake(engine::Engine& engine);

    // The pacing rules of the applied configuration and their counters.
    LumoInterstitialPacing interstitialPacing;
    // The load back-off of the applied configuration and the units whose loads fail.
    LumoLoadRetry loadRetry;

    // "LogAdRevenue": each shown advert's revenue is logged as the analytics event
    // "ad_impression" and summed here for the session.
    bool logAdRevenue = false;
    double adRevenueThisSession = 0;
    int adImpressionsThisSession = 0;

    // How often the configuration callback reached this manager.
    int populateCallbackCount = 0;

    bool _isDevBannerHide = false;
    bool _isDevNativeHide = false;
    bool _isCrossInterVisible = false;
    bool _isHighECP = false;
    // The callback of the latest request that passed the gate, found an advert or not. Only the
    // advert shown for a request pays it (see RewardedShow).
    OnRewardedComplete tmpOnRewardedComplete;

    std::string UnityAdRewardPlacement = "rewardedVideo";
    std::string UnityAdVideoPlacement = "video";
    std::string UnityAdBannerPlacement = "Banner";

    std::shared_ptr<admob::BannerView> bannerView;
    std::shared_ptr<admob::BannerView> bannerView2;
    std::shared_ptr<admob::InterstitialAd> AM_Interstitial;
    std::shared_ptr<admob::InterstitialAd> AM_InterstitialHigh;
    std::shared_ptr<admob::RewardedAd> AM_rewardedAd;
    std::shared_ptr<admob::BannerView> nativeRectView;

    AdNetworkName _currentBannerNetwork = AdNetworkName::NONE;
    AdNetworkName _currentBannerNetwork2 = AdNetworkName::NONE;
    AdNetworkName _currentNativeRectNetwork = AdNetworkName::NONE;

  private:
    // The callback of one request, paid at most once by the advert shown for it.
    struct RewardedShow {
        OnRewardedComplete callback;
        void Pay();
    };
    enum class Interstitial { Normal, High };

    // This engine's registered manager.
    engine::Handle<LumoAdsManager>& _instance() const;

    // Google's published test identifiers, used in test mode.
    static constexpr std::string_view kTestAppId = "ca-app-pub-3940256099942544~3347511713";
    static constexpr std::string_view kTestBannerId = "ca-app-pub-3940256099942544/6300978111";
    static constexpr std::string_view kTestInterstitialId =
        "ca-app-pub-3940256099942544/1033173712";
    static constexpr std::string_view kTestRewardedId = "ca-app-pub-3940256099942544/5224354917";

    // An identifier without value or empty.
    static bool Missing(const std::optional<std::string>& id);
    // Unity Ads may show `placement` now; otherwise logs why not (`notReady` when not loaded).
    bool UnityPlacementShowable(const std::string& placement, std::string_view notReady);

    // Set-up steps of the networks.
    void InitializeAdmobApp();
    // Banners 1 and 2 and the native rectangle: only an AdMob first network serves them.
    template <class Slot>
    void SetUpAdmobBanner(const Slot& slot, std::optional<std::string>& unitId,
                          std::shared_ptr<admob::BannerView>& view, AdNetworkName& network,
                          const char* slotName, const char* disabled, const char* notFirst,
                          const char* emptyId);
    // Reports the view's revenue and retries its failed loads as the unit "admob SLOT ID".
    void ListenToBanner(const std::shared_ptr<admob::BannerView>& view, const char* slotName);
    void SetUpNativeRect();
    void SetUpAdmobInterstitial(Interstitial unit);
    void InitializeUnityAds();
    void SetUpUnityBanner();
    // In test mode a present identifier is replaced by the network's test identifier.
    void ApplyTestId(std::optional<std::string>& id, std::string_view testId);

    std::shared_ptr<admob::InterstitialAd>& InterstitialUnit(Interstitial unit);
    void RequestAdmobInterstitialUnit(Interstitial unit);
    bool ShowAdmobInterstitialUnit(Interstitial unit);

    // Pacing: whether an interstitial may show now (logging the rule that turned it away), and
    // the count of one that did.
    bool InterstitialPaced(PlaceholderName placeholderName);
    void InterstitialShown();
    void InterstitialClosed();
    // A shown advert's revenue (US dollars), when LogAdRevenue is on. `placement` is the
    // placeholder of a full-screen advert's request, or a banner's slot.
    void ReportRevenue(const std::string& network, const std::string& format, double value,
                       const std::string& placement);
    // The placeholder of the latest interstitial or rewarded request.
    std::string RequestedPlacement() const;

    // Notes a failed load of `unit` and, when retrying is on, asks again with `request` after the
    // unit's back-off.
    void RetryLoad(const std::string& unit, const std::string& error,
                   std::function<void()> request);
    engine::Routine LoadRetryRoutine(double delay, std::function<void()> request);

    engine::Routine UnityBannerRoutine();
    engine::Routine InterstitialReRequest(AdNetworkName network);
    engine::Routine RewardedReRequest(AdNetworkName network);

    // Hides (covered) or restores banner 1 and the native rectangle around the cross-promotion
    // interstitial, following the game's hide flags.
    void CoverBannersForCrossInterstitial(bool covered);

    engine::Multicast<>::Id populateListener_ = 0;
    // Loaded, opening and closed of the cross-promotion interstitial.
    std::array<engine::Multicast<const std::string&>::Id, 3> crossPromoListeners_{};
    bool unityBannerWaiting_ = false;
    // The placement of the latest interstitial or rewarded request, which its advert's revenue
    // names.
    PlaceholderName requestedPlacement_ = PlaceholderName::NONE;
    // The Unity rewarded video on screen and its request's callback.
    std::shared_ptr<RewardedShow> unityRewardedShow_;
    // The request bound to the current AdMob rewarded advert, filled when it is shown.
    std::shared_ptr<RewardedShow> admobRewardedShow_;
    // The loaded and failed handlers that each interstitial request adds, removed together.
    struct InterstitialHandlers {
        engine::Multicast<const std::string&>::Id loaded = 0;
        engine::Multicast<const std::string&>::Id failed = 0;
    };
    InterstitialHandlers interstitialHandlers_[2];
};
