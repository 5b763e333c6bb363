#pragma once
// The one component through which the game shows adverts, on a node of the first scene that it
// keeps alive across scene loads. It owns the SDK's log switch and the ads gate. Its creation
// step sends the ads configuration request; its start step waits for it and applies it (the
// blocking wait holds the main thread for at most the request's 10-second time-out).
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Multicast.h"
#include "platform/net/WebRequest.h"
#include "sdk/ads/LumoAdNetworkIDS.h"
#include "sdk/ads/LumoAdType.h"

class LumoAdsManager : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<LumoAdsManager>& fields);

    // The registered manager. While none lives, the first active one in the loaded scenes is
    // registered, its log switch turned on and its node marked to survive scene loads. Null when
    // the scenes hold none. For immediate use only.
    static LumoAdsManager* Instance();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // The ads gate: false (logging "Ads are disabled From Server") while ads are switched off.
    bool ShouldProceedForAds();

    // Sets the configuration request's 10-second time-out and sends it; returns it at once.
    std::shared_ptr<engine::WebRequest> SendAdsJson(std::shared_ptr<engine::WebRequest> request);
    // Waits on the main thread, polling, until the sent request is done (success, error or
    // time-out), and returns it.
    std::shared_ptr<engine::WebRequest> GetAdsJson(std::shared_ptr<engine::WebRequest> request);
    // The packaged fallback configuration "AdsData".
    void ReadJsonAdsDataFromFile();

    // Raised by the configuration loader once a configuration is applied.
    void AdMediationServerController_onPopulateLumoAdsParmsCallback();

    // Scene values until the configuration replaces them.
    bool _LumoLogs = false;
    bool _AllEnabled = false;
    bool _TestMode = false;
    LumoAdType _lumoAdType;
    LumoAdNetworkIDS _lumoAdNetworkIDS;

    // An ads manager has been created in this run.
    static inline bool isFromAwake = false;

    // How often the configuration callback reached this manager; the ad networks' set-up will
    // run there.
    int populateCallbackCount = 0;

  private:
    static inline engine::Handle<LumoAdsManager> _instance;
    engine::Multicast<>::Id populateListener_ = 0;
};
