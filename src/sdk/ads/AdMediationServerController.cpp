/*
 * Turns the ads configuration, a JSON document, into the ads manager's settings. DownloadAdsData
 * and populateLumoAdsParamsFromFile both lead to populateLumoAdsParamsFromResponse, which reads
 * the switches first, then the identifiers, then the mediation records built by the helpers below.
 * A document that switches ads off, or a text that does not parse, ends in
 * populateLumoAdsParamsEmpty instead. The settings live in the manager passed in; the callback
 * comes last, because its listener sets up the networks from what was just written.
 */
#include "sdk/ads/AdMediationServerController.h"

#include <optional>
#include <vector>

#include "sdk/ads/LumoAdsManager.h"
#include "sdk/core/LumoConstants.h"

namespace {

// One entry per array element, unknown names included (as NONE).
std::vector<AdNetworkName> ReadNetworks(const engine::JsonNode& slot) {
    // The list's order and length are kept because banner set-up looks at the front entry alone.
    // An unknown name followed by AdMob's gives {NONE, ADMOB}, so AdMob does not count as first.
    const engine::JsonNode networks = slot[LumoConstants::KEY_Network];
    std::vector<AdNetworkName> names;
    names.reserve(networks.Count());
    for (std::size_t i = 0; i < networks.Count(); ++i)
        names.push_back(LumoUtils::GetNetworkNameEnumFromString(networks[i].AsText().value_or("")));
    return names;
}

// A template because the banners and the native rectangle are separate types with the same field
// names. It overwrites all four fields of the slot.
template <class Slot>
void ReadBannerSlot(const engine::JsonNode& node, Slot& slot) {
    slot._isEnabled = node[LumoConstants::KEY_Enabled].AsBool();
    slot._position = LumoUtils::GetBannerPositionEnumFromString(
        node[LumoConstants::KEY_Position].AsText().value_or(""));
    slot._size =
        LumoUtils::GetBannerSizeEnumFromString(node[LumoConstants::KEY_Size].AsText().value_or(""));
    slot._adNetworkName = ReadNetworks(node);
}

// One placement per key of the "placeholder" object, in document order.
std::vector<PlaceHolder> ReadPlacements(const engine::JsonNode& kind) {
    const engine::JsonNode placeholders = kind[LumoConstants::KEY_placeholder];
    std::vector<PlaceHolder> placements;
    // Keys are not merged: two keys that map to the same placeholder name stay two entries, each
    // with its own network list.
    for (const std::string& key : placeholders.Keys()) {
        PlaceHolder placement;
        placement._placeholderName = LumoUtils::GetPlaceholderNameEnumFromString(key);
        placement._adNetworkName = ReadNetworks(placeholders[key]);
        placements.push_back(std::move(placement));
    }
    return placements;
}

// The result replaces the manager's whole record, so an identifier that this document leaves out
// does not keep the value of an earlier one.
LumoAdNetworkIDS ReadIdentifiers(const engine::JsonNode& ids) {
    LumoAdNetworkIDS read;
    read._admobAppID = ids[LumoConstants::KEY_AdmobAppID].AsText();
    read._admobBannerID = ids[LumoConstants::KEY_AdmobBannerID].AsText();
    read._admobBannerID2 = ids[LumoConstants::KEY_AdmobBannerID2].AsText();
    read._admobInterstitialID = ids[LumoConstants::KEY_AdmobInterstitialID].AsText();
    read._admobInterstitialIDHigh = ids[LumoConstants::KEY_AdmobInterstitialIDHigh].AsText();
    read._admobRewardedID = ids[LumoConstants::KEY_AdmobRewardedID].AsText();
    read._admobNativeRectID = ids[LumoConstants::KEY_AdmobNativeRectID].AsText();
    read._unityAppID = ids[LumoConstants::KEY_UnityAppID].AsText();
    read._fbBannerID = ids[LumoConstants::KEY_FBBannerID].AsText();
    read._fbInterID = ids[LumoConstants::KEY_FBInterID].AsText();
    read._fbRewardedID = ids[LumoConstants::KEY_FBRewardedID].AsText();
    read._ISAPPID = ids[LumoConstants::KEY_ISAPPID].AsText();
    read._AppLovinSDKKey = ids[LumoConstants::KEY_AppLovinSDKKey].AsText();
    read._MopubBannerID = ids[LumoConstants::KEY_MopubBannerID].AsText();
    read._MopubInterstitialID = ids[LumoConstants::KEY_MopubInterstitialID].AsText();
    read._MopubRewardedID = ids[LumoConstants::KEY_MopubRewardedID].AsText();
    return read;
}

}  // namespace

struct AdMediationServerController::Held {
    AdMediationServerController controller;
};

// The manager sends the request in Awake and waits for it in Start through this same object, so
// the state between the two steps is kept per engine.
AdMediationServerController& AdMediationServerController::Instance(engine::Engine& engine) {
    return engine.State<Held>().controller;
}

// Hands the base class the method that applies a document, so waiting for the request stays apart
// from reading its content.
void AdMediationServerController::DownloadAdsData(LumoAdsManager& manager) {
    Download(manager, &AdMediationServerController::populateLumoAdsParamsFromResponse);
}

void AdMediationServerController::populateLumoAdsParamsFromResponse(
    const engine::JsonNode& document, LumoAdsManager& manager) {
    const engine::JsonNode logs = document[LumoConstants::KEY_LumoLogs];
    if (logs.AsBool()) {
        // Switched on before the message, so that the message is written under the new value.
        manager._LumoLogs = true;
        LumoLogsManager::DebugLog(manager, "LumoLogs are enabled From Server Side");
    } else {
        // Written while the switch still has its old value.
        LumoLogsManager::DebugLog(manager, "LumoLogs are Disabled From Server Side");
        manager._LumoLogs = false;
    }

    // With ads off nothing further is read and no callback is raised. The log switch set above is
    // overwritten too: populateLumoAdsParamsEmpty turns it on.
    if (!document[LumoConstants::KEY_AllEnabled].AsBool()) {
        LumoLogsManager::DebugLog(manager, "Ads are Disabled From Server Side");
        populateLumoAdsParamsEmpty(manager);
        return;
    }
    manager._AllEnabled = true;
    LumoLogsManager::DebugLog(manager, "Ads are enabled From Server Side");
    manager.interstitialPacing.Configure(document);
    manager.loadRetry.Configure(document);
    manager.logAdRevenue = document[LumoConstants::KEY_LogAdRevenue].AsBool();

    // A document without this key leaves test mode at its present value, such as the one from the
    // scene.
    if (const engine::JsonNode testMode = document[LumoConstants::KEY_TestMode];
        testMode.IsPresent()) {
        manager._TestMode = testMode.AsBool();
    }

    // Missing identifiers are logged but do not stop the method: the manager keeps those it has
    // and the mediation records are still read.
    if (const engine::JsonNode ids = document[LumoConstants::KEY_AdIDs]; ids.IsPresent())
        manager._lumoAdNetworkIDS = ReadIdentifiers(ids);
    else
        LumoLogsManager::DebugLogError(manager.engine(), *this, "Error in json response format");

    const engine::JsonNode adType = document[LumoConstants::KEY_ADTYPE];
    // Without mediation records the method ends before the callback, though the switches and
    // identifiers above are already in place.
    if (!adType.IsPresent())
        return;
    // Filled aside and moved in whole, so no slot mixes old and new settings. Parts that are not
    // read here go back to their defaults.
    LumoAdType mediation;
    ReadBannerSlot(adType[LumoConstants::KEY_BanerAd], mediation._lumoBannerMediation);
    ReadBannerSlot(adType[LumoConstants::KEY_BanerAd2], mediation._lumoBannerMediation2);
    mediation._lumoInterstitialMediation._placeHolder =
        ReadPlacements(adType[LumoConstants::KEY_Interstitial]);
    mediation._lumoRewardedMediation._placeHolder =
        ReadPlacements(adType[LumoConstants::KEY_Rewarded]);
    ReadBannerSlot(adType[LumoConstants::KEY_NativeRect], mediation._lumoNativeRectMediation);
    manager._lumoAdType = std::move(mediation);

    // Has to stay last: the listener reads the gate, identifiers and mediation records from the
    // manager.
    onPopulateLumoAdsParmsCallback.Raise();
}

// Raises no callback, so it starts no network set-up by itself.
void AdMediationServerController::populateLumoAdsParamsEmpty(LumoAdsManager& manager) {
    manager._LumoLogs = true;
    manager._AllEnabled = false;
    manager._TestMode = false;
    LumoAdNetworkIDS empty;
    for (std::optional<std::string>* id :
         {&empty._admobAppID, &empty._admobBannerID, &empty._admobBannerID2,
          &empty._admobInterstitialID, &empty._admobRewardedID, &empty._admobNativeRectID,
          &empty._unityAppID, &empty._fbBannerID, &empty._fbInterID, &empty._fbRewardedID,
          &empty._ISAPPID, &empty._AppLovinSDKKey, &empty._MopubBannerID,
          &empty._MopubInterstitialID, &empty._MopubRewardedID}) {
        *id = "";
    }
    manager._lumoAdNetworkIDS = std::move(empty);
    // A default record has its banner slots and native rectangle disabled and its placement lists
    // empty.
    manager._lumoAdType = LumoAdType{};
}

// A parsed text takes the same path as a downloaded document, so it can raise the callback and set
// up the networks as well.
void AdMediationServerController::populateLumoAdsParamsFromFile(const std::string& text,
                                                                LumoAdsManager& manager) {
    if (std::optional<engine::JsonNode> document = engine::JsonNode::Parse(text))
        populateLumoAdsParamsFromResponse(*document, manager);
    else
        populateLumoAdsParamsEmpty(manager);
}
