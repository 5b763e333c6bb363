#include "sdk/ads/LumoAdsManager.h"

#include "platform/engine/Engine.h"
#include "platform/res/Assets.h"
#include "sdk/ads/AdMediationServerController.h"
#include "sdk/core/LumoConstants.h"
#include "sdk/core/LumoLogsManager.h"
#include "sdk/core/SceneSingleton.h"

void LumoAdsManager::Describe(engine::Fields<LumoAdsManager>& fields) {
    fields.Add("_LumoLogs", &LumoAdsManager::_LumoLogs)
        .Add("_AllEnabled", &LumoAdsManager::_AllEnabled)
        .Add("_TestMode", &LumoAdsManager::_TestMode)
        .Add("_lumoAdType", &LumoAdsManager::_lumoAdType)
        .Add("_lumoAdNetworkIDS", &LumoAdsManager::_lumoAdNetworkIDS);
}

LumoAdsManager* LumoAdsManager::Instance() {
    return FindSceneSingleton(_instance, [](LumoAdsManager& found) { found._LumoLogs = true; });
}

void LumoAdsManager::Awake() {
    // Only a live registered manager makes this one a duplicate: one that has been destroyed
    // (or belonged to an engine that has ended) leaves the place free.
    if (LumoAdsManager* registered = _instance.Get(); registered && registered != this) {
        engine::Destroy(gameObject());
    } else {
        _instance = this;
        engine::DontDestroyOnLoad(gameObject());
        // Sent now so that its wait in Start overlaps the other start-up downloads.
        AdMediationServerController::Instance().SendRequest(*this);
    }
    isFromAwake = true;
}

void LumoAdsManager::OnEnable() {
    populateListener_ = AdMediationServerController::onPopulateLumoAdsParmsCallback.Add(
        *this, &LumoAdsManager::AdMediationServerController_onPopulateLumoAdsParmsCallback);
}

void LumoAdsManager::OnDisable() {
    AdMediationServerController::onPopulateLumoAdsParmsCallback.Remove(populateListener_);
}

void LumoAdsManager::Start() {
    // A duplicate destroyed in its creation step still gets here within that frame; it must not
    // download a second time.
    if (_instance != this)
        return;
    _LumoLogs = true;
    AdMediationServerController::Instance().DownloadAdsData(*this);
}

bool LumoAdsManager::ShouldProceedForAds() {
    if (!_AllEnabled) {
        LumoLogsManager::DebugLog(*this, "Ads are disabled From Server");
        return false;
    }
    return true;
}

std::shared_ptr<engine::WebRequest> LumoAdsManager::SendAdsJson(
    std::shared_ptr<engine::WebRequest> request) {
    return SendLumoConfigRequest(std::move(request));
}

std::shared_ptr<engine::WebRequest> LumoAdsManager::GetAdsJson(
    std::shared_ptr<engine::WebRequest> request) {
    return AwaitLumoConfigRequest(std::move(request));
}

void LumoAdsManager::ReadJsonAdsDataFromFile() {
    const std::optional<std::string> text =
        engine::assets().LoadTextResource(std::string(LumoConstants::FILE_PATH_ADSDATA));
    if (!text) {
        LumoLogsManager::DebugLog(*this, "ReadJsonAdsDataFromFile() Ads Json Data Not Found");
        return;
    }
    LumoLogsManager::DebugLog(*this, "jsonString: " + *text);
    AdMediationServerController::Instance().populateLumoAdsParamsFromFile(*text, *this);
}

void LumoAdsManager::AdMediationServerController_onPopulateLumoAdsParmsCallback() {
    ++populateCallbackCount;
}
