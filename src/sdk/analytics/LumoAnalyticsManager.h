#pragma once
// The SDK's analytics, on a node of the first scene that survives scene loads: it fetches the
// analytics configuration, starts Flurry with the configured key and sends the game's events to
// Flurry and Firebase Analytics. Nothing is sent while analytics are off. Its creation step sends
// the configuration request; its start step waits for it (at most the 10-second time-out),
// applies it and sends the three start-up events.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/base/Handle.h"
#include "platform/base/Multicast.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/net/WebRequest.h"
#include "sdk/analytics/LumoAdAnalyticsIDS.h"
#include "sdk/analytics/LumoAnalyticsEvent.h"
#include "sdk/analytics/LumoAnalyticsQueue.h"
#include "sdk/analytics/LumoEventNameRules.h"

class LumoAnalyticsManager : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<LumoAnalyticsManager>& fields);

    // The engine's live manager, looked up in its loaded scenes while none is registered (its node
    // is then marked to survive loads); null when the scenes hold none. For immediate use only.
    static LumoAnalyticsManager* Instance(engine::Engine& engine);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // Flushes the batch when its time has come.
    void Update() override;
    // Logs the quit event and flushes the batch.
    void OnApplicationQuit() override;

    void LogEvent(const std::string& EventName);
    // With parameters: a JSON object of texts and numbers.
    void LogEvent(const std::string& EventName, const nlohmann::ordered_json& parameters);
    void LogEvent(LumoAnalyticsEvent lumoAnalyticsEvent);
    // The number goes into the event text without its sign.
    void LogEvent(LumoAnalyticsEvent lumoAnalyticsEvent, int number);
    // The event text of a member: fixed, or with the magnitude of `number` in decimal in it;
    // "unrecognized" for a value that is not a member.
    static std::string getStringFromEventType(LumoAnalyticsEvent lumoAnalyticsEvent, int number);

    // Sets the configuration request's 10-second time-out and sends it; returns it at once.
    std::shared_ptr<engine::WebRequest> SendAdsJson(std::shared_ptr<engine::WebRequest> request);
    // Waits on the main thread, polling, until the sent request is done, and returns it.
    std::shared_ptr<engine::WebRequest> GetAdsJson(std::shared_ptr<engine::WebRequest> request);
    // The packaged fallback configuration "AnalyticsData".
    void ReadJsonAdsDataFromFile();

    // Raised by the configuration loader once analytics are switched on: starts Flurry.
    void LumoAnalyticsServerController_onPopulateLumoAdsParmsCallback();

    // The creation step has run.
    bool isFromAwake = false;
    // Scene values until the configuration sets them.
    bool _AnalyticsEnabled = false;
    bool _DebugMode = false;
    LumoAdAnalyticsIDS _adAnalyticsIDS;
    // Set by the analytics document's optional keys.
    LumoEventNameRules eventNames;
    LumoAnalyticsQueue analyticsQueue;

  private:
    // Logs "Analytics are disabled From Server" when not.
    bool CanProceed();
    // Logs "Flurry Id empty" when there is no Flurry key.
    bool HasFlurryId();
    void StartFlurry();
    // Writes one event to Flurry (when it has a key) and Firebase.
    void Send(const LumoAnalyticsQueue::Event& event);

    engine::Multicast<>::Id populateListener_ = 0;
};
