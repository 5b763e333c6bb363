/*
 * Takes the game's analytics events, checks and names them, and passes them to Flurry and
 * Firebase, either at once or through a queue. The enum overloads of LogEvent become text and join
 * the string path, which ends in Send. Awake must have run before an event is accepted, and
 * _AnalyticsEnabled must be set. The configuration is requested in Awake and taken up in Start,
 * and its callback starts Flurry. Update drives the queue, and quitting flushes it.
 */
#include "sdk/analytics/LumoAnalyticsManager.h"

#include <cstdint>

#include "platform/analytics/FirebaseAnalytics.h"
#include "platform/analytics/FlurryAgent.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/res/Assets.h"
#include "sdk/analytics/LumoAnalyticConstants.h"
#include "sdk/analytics/LumoAnalyticsServerController.h"
#include "sdk/core/LumoAllPluginsDonotDestroy.h"
#include "sdk/core/LumoLogsManager.h"
#include "sdk/core/SceneSingleton.h"

namespace {

// |number| in decimal, also for the most negative int, whose magnitude no int holds.
std::string Magnitude(int number) {
    // Unsigned arithmetic wraps modulo 2^32: -5 becomes 4294967291, and 0u minus that is 5.
    // Negating the int itself would overflow for the lowest value.
    const auto bits = static_cast<std::uint32_t>(number);
    return std::to_string(number < 0 ? 0u - bits : bits);
}

}  // namespace

void LumoAnalyticsManager::Describe(engine::Fields<LumoAnalyticsManager>& fields) {
    fields.Add("_AnalyticsEnabled", &LumoAnalyticsManager::_AnalyticsEnabled)
        .Add("_DebugMode", &LumoAnalyticsManager::_DebugMode)
        .Add("_adAnalyticsIDS", &LumoAnalyticsManager::_adAnalyticsIDS);
}

LumoAnalyticsManager* LumoAnalyticsManager::Instance(engine::Engine& engine) {
    return FindSceneSingleton<LumoAnalyticsManager>(engine);
}

void LumoAnalyticsManager::Awake() {
    engine::InstanceSlot<LumoAnalyticsManager>::Of(engine()) = this;
    engine::DontDestroyOnLoad(gameObject());
    analyticsQueue.UseDataDirectory(engine().app().dataPath());
    // Opens LogEvent, which refuses events until this is set.
    isFromAwake = true;
    // Sent now so that its wait in Start overlaps the other start-up downloads.
    LumoAnalyticsServerController::Instance(engine()).SendRequest(*this);
}

void LumoAnalyticsManager::OnEnable() {
    // The handle is kept because OnDisable needs it to remove this same listener; left in place,
    // it would still call a disabled component.
    populateListener_ =
        LumoAnalyticsServerController::Instance(engine()).onPopulateLumoAdsParmsCallback.Add(
            *this,
            &LumoAnalyticsManager::LumoAnalyticsServerController_onPopulateLumoAdsParmsCallback);
}

void LumoAnalyticsManager::OnDisable() {
    LumoAnalyticsServerController::Instance(engine()).onPopulateLumoAdsParmsCallback.Remove(
        populateListener_);
}

// The configuration is dealt with first, since both the flush and the events after it depend on
// _AnalyticsEnabled.
void LumoAnalyticsManager::Start() {
    LumoAnalyticsServerController::Instance(engine()).DownloadAllJsonData(*this);
    // What a killed game left waiting goes before this run's events.
    if (_AnalyticsEnabled)
        analyticsQueue.Flush(engine().time().realtimeSinceStartup(),
                             [this](const LumoAnalyticsQueue::Event& event) { Send(event); });
    const engine::Application& app = engine().app();
    // These three carry their value in the event name, so they use the text overload; the enum
    // members of the same names would give just the bare word.
    LogEvent("GameLaunch_" + app.identifier());
    LogEvent("VersionNo_" + app.version());
    const LumoAllPluginsDonotDestroy* root = LumoAllPluginsDonotDestroy::instance(engine());
    LogEvent("DomainName_" + EnumName(root ? root->_domianNameURL : DomainName::NONE));
}

// Hands the queue the current time and a way to send; when waiting events go out is the queue's
// decision.
void LumoAnalyticsManager::Update() {
    analyticsQueue.Tick(engine().time().realtimeSinceStartup(),
                        [this](const LumoAnalyticsQueue::Event& event) { Send(event); });
}

void LumoAnalyticsManager::OnApplicationQuit() {
    // Logged before the flush, so that if the queue takes this event it still leaves with the
    // rest.
    LogEvent(LumoAnalyticsEvent::OnApplicationQuit);
    if (_AnalyticsEnabled)
        analyticsQueue.Flush(engine().time().realtimeSinceStartup(),
                             [this](const LumoAnalyticsQueue::Event& event) { Send(event); });
}

// The common end of queued and direct events. Firebase gets every event that arrives here, Flurry
// only when an id is configured.
void LumoAnalyticsManager::Send(const LumoAnalyticsQueue::Event& event) {
    if (HasFlurryId())
        analytics::FlurryAgent::LogEvent(engine(), event.name, event.params);
    analytics::FirebaseAnalytics::LogEvent(engine(), event.name, event.params);
}

void LumoAnalyticsManager::LogEvent(const std::string& EventName) {
    LogEvent(EventName, nlohmann::ordered_json::object());
}

void LumoAnalyticsManager::LogEvent(const std::string& EventName,
                                    const nlohmann::ordered_json& parameters) {
    if (!isFromAwake) {
        LumoLogsManager::DebugLogError(*this, "LOAD SPLASH SCREEN ANALYTICS NOT WORKING...");
        return;
    }
    // An event logged while analytics are off is dropped, not kept for later.
    if (!CanProceed())
        return;
    // Reported whatever the SDK's log switch: the rules were asked for by the document.
    const std::string name = eventNames.Apply(
        EventName, [](const std::string& report) { engine::log().Warning(report); });
    if (_DebugMode)
        LumoLogsManager::DebugLog(*this, "LumoAnalytics EVENT: " + name);
    // Carries the name Apply returned, so the debug log, the queue and both services see the same
    // text, which may differ from what the caller passed.
    LumoAnalyticsQueue::Event event{name, parameters};
    // False means the queue did not take the event, so it is sent here at once. After true the
    // queue has charge of it, and sending here as well would report it twice.
    if (!analyticsQueue.Add(event, engine().time().realtimeSinceStartup(),
                            [this](const LumoAnalyticsQueue::Event& sent) { Send(sent); }))
        Send(event);
}

// Passes 0 for the number, so a member with a number in its text gives, for example,
// "level_0_play".
void LumoAnalyticsManager::LogEvent(LumoAnalyticsEvent lumoAnalyticsEvent) {
    LogEvent(getStringFromEventType(lumoAnalyticsEvent, 0));
}

void LumoAnalyticsManager::LogEvent(LumoAnalyticsEvent lumoAnalyticsEvent, int number) {
    LogEvent(getStringFromEventType(lumoAnalyticsEvent, number));
}

// Turns a member into its event text. The sign of the number is lost: 3 and -3 both give
// "level_3_play". Members without a number ignore it.
std::string LumoAnalyticsManager::getStringFromEventType(LumoAnalyticsEvent lumoAnalyticsEvent,
                                                         int number) {
    const std::string n = Magnitude(number);
    switch (lumoAnalyticsEvent) {
        case LumoAnalyticsEvent::DomainName:
            return "DomainName";
        case LumoAnalyticsEvent::VersionNo:
            return "VersionNo";
        case LumoAnalyticsEvent::GameLaunch:
            return "GameLaunch";
        case LumoAnalyticsEvent::PlayBtn:
            return "play_btn_click";
        case LumoAnalyticsEvent::SettingsBtn:
            return "settings_btn_click";
        case LumoAnalyticsEvent::RateUsBtn:
            return "rateus_btn_click";
        case LumoAnalyticsEvent::RateUsInGame:
            return "rateus_in_game";
        case LumoAnalyticsEvent::RateUsYes:
            return "rateus_yes";
        case LumoAnalyticsEvent::RateUsNo:
            return "rateus_no";
        case LumoAnalyticsEvent::MoreGamesBtn:
            return "moregames_btn_click";
        case LumoAnalyticsEvent::ExitBtn:
            return "exit_btn_click";
        case LumoAnalyticsEvent::HelpBtn:
            return "help_ban_click";
        case LumoAnalyticsEvent::ShopOpen:
            return "shop_open";
        case LumoAnalyticsEvent::WatchVideoUnlockLvl:
            return "watch_video_UnlcokLVL";
        case LumoAnalyticsEvent::WatchVideoEarnCoins:
            return "watch_video_EarnCoins";
        case LumoAnalyticsEvent::PlayerPurchased:
            return "player_" + n + "_purchased";
        case LumoAnalyticsEvent::PlayerSelect:
            return "player_" + n + "_selected";
        case LumoAnalyticsEvent::VehiclePurchased:
            return "vehicle_" + n + "_purchased";
        case LumoAnalyticsEvent::VehicleSelect:
            return "vehicle_" + n + "_selected";
        case LumoAnalyticsEvent::WeaponPurchased:
            return "weapon_" + n + "_purchased";
        case LumoAnalyticsEvent::WeaponSelect:
            return "weapon_" + n + "_selected";
        case LumoAnalyticsEvent::ToolPurchased:
            return "tool_" + n + "_purchased";
        case LumoAnalyticsEvent::ToolSelect:
            return "tool_" + n + "_selected";
        case LumoAnalyticsEvent::ItemPurchased:
            return "item_" + n + "_purchased";
        case LumoAnalyticsEvent::ItemSelect:
            return "item_" + n + "_selected";
        case LumoAnalyticsEvent::LevelPlay:
            return "level_" + n + "_play";
        case LumoAnalyticsEvent::LevelFailed:
            return "level_" + n + "_failed";
        case LumoAnalyticsEvent::LevelComplete:
            return "level_" + n + "_complete";
        case LumoAnalyticsEvent::GameModeSelected:
            return "gamemode_" + n + "_selected";
        case LumoAnalyticsEvent::OnApplicationPause:
            return "OnApplicationPause";
        case LumoAnalyticsEvent::OnApplicationResume:
            return "OnApplicationResume";
        case LumoAnalyticsEvent::OnApplicationQuit:
            return "OnApplicationQuit";
    }
    // Reached by a value that is no member, such as 25 cast to the enum. Having no default above
    // lets a compiler warn when a new member lacks its text.
    return "unrecognized";
}

// Sending and awaiting are separate calls, so other work can go on between them; GetAdsJson does
// the waiting.
std::shared_ptr<engine::WebRequest> LumoAnalyticsManager::SendAdsJson(
    std::shared_ptr<engine::WebRequest> request) {
    return SendLumoConfigRequest(std::move(request));
}

std::shared_ptr<engine::WebRequest> LumoAnalyticsManager::GetAdsJson(
    std::shared_ptr<engine::WebRequest> request) {
    return AwaitLumoConfigRequest(std::move(request));
}

// Loads the packaged configuration and hands its text to the server controller instead of setting
// fields itself. If the resource is missing, the error is logged and the settings stay as they
// were.
void LumoAnalyticsManager::ReadJsonAdsDataFromFile() {
    const std::optional<std::string> text = engine().assets().LoadTextResource(
        std::string(LumoAnalyticConstants::FILE_PATH_AnalyticData));
    if (!text) {
        LumoLogsManager::DebugLogError(*this,
                                       "ReadJsonAdsDataFromFile() Analytics Json Data Not Found");
        return;
    }
    LumoLogsManager::DebugLog(*this, "jsonString: " + *text);
    LumoAnalyticsServerController::Instance(engine()).populateLumoAnalyticsParamsFromFile(*text,
                                                                                          *this);
}

// Runs whenever the controller announces new parameters while this component is enabled; Flurry
// needs both the enabled flag and an id from them.
void LumoAnalyticsManager::LumoAnalyticsServerController_onPopulateLumoAdsParmsCallback() {
    if (CanProceed())
        StartFlurry();
}

bool LumoAnalyticsManager::CanProceed() {
    if (!_AnalyticsEnabled) {
        LumoLogsManager::DebugLog(*this, "Analytics are disabled From Server");
        return false;
    }
    return true;
}

// An absent id and an empty one count the same. Send asks this for each event, so without an id
// the message is logged each time.
bool LumoAnalyticsManager::HasFlurryId() {
    if (!_adAnalyticsIDS._FlurryID || _adAnalyticsIDS._FlurryID->empty()) {
        LumoLogsManager::DebugLog(*this, "Flurry Id empty");
        return false;
    }
    return true;
}

// The id test has to come first, because the builder call dereferences the optional. Flurry's own
// logging follows _DebugMode as it stands at this moment.
void LumoAnalyticsManager::StartFlurry() {
    if (!HasFlurryId())
        return;
    analytics::FlurryAgentBuilder()
        .WithCaptureUncaughtExceptions(true)
        .WithLogEnabled(_DebugMode)
        .WithLogLevel(analytics::FlurryLogLevel::VERBOSE)
        .Build(engine(), *_adAnalyticsIDS._FlurryID);
}
