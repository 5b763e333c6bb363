/*
 * Shows what the player was given and runs the store's own video offer. Buttons reach the methods
 * by the names registered in Describe. The offer goes from watchVideo through the ads manager back
 * to watchVideoResult, which credits the wallet only on a completed video. Showing a confirmation
 * pays nothing, and paying opens no confirmation here.
 */
#include "economy/IN_APP_GameCont.h"

#include "economy/RewardedVideo.h"
#include "economy/cashBundlesManager.h"
#include "platform/ui/ClickActions.h"
#include "sdk/analytics/LumoAnalyticsManager.h"

namespace {

// The confirmation texts in giveReward_VIDEOS are separate literals and don't follow this amount.
constexpr int kVideoCash = 100;

void SetActive(const engine::Handle<engine::GameObject>& object, bool on) {
    if (engine::GameObject* target = object.Get())
        target->SetActive(on);
}

}  // namespace

void IN_APP_GameCont::Describe(engine::Fields<IN_APP_GameCont>& f) {
    f.Add("panelMain", &IN_APP_GameCont::panelMain)
        .Add("panelConfirmation", &IN_APP_GameCont::panelConfirmation)
        .Add("blackOut", &IN_APP_GameCont::blackOut)
        .Add("confirmCash", &IN_APP_GameCont::confirmCash);
    engine::ClickActions::Add("popup_dg", &IN_APP_GameCont::popup_dg);
    engine::ClickActions::Add("giveReward_VIDEOS", &IN_APP_GameCont::giveReward_VIDEOS);
    engine::ClickActions::Add("watchVideo", &IN_APP_GameCont::watchVideo);
}

void IN_APP_GameCont::ShowConfirmation() {
    SetActive(blackOut, false);
    SetActive(panelConfirmation, true);
}

void IN_APP_GameCont::popup_dg(const std::string& msg) {
    ShowConfirmation();
    // Without a label the panel still opens, with whatever it showed before.
    if (engine::Text* label = confirmCash.Get())
        label->SetText(msg);
}

void IN_APP_GameCont::giveReward_VIDEOS(int v) {
    ShowConfirmation();
    engine::Text* label = confirmCash.Get();
    if (!label)
        return;
    if (v == 0)
        label->SetText("100 CASH !");
    else if (v == 1)
        label->SetText("1000 CASH !");
}

void IN_APP_GameCont::watchVideo() {
    // Logging is optional: the video is requested even when there is no analytics manager. The
    // event counts requests, not videos watched.
    if (LumoAnalyticsManager* analytics = LumoAnalyticsManager::Instance(engine()))
        analytics->LogEvent(LumoAnalyticsEvent::WatchVideoEarnCoins);
    RequestRewardedVideo(PlaceholderName::RewardedLocation1, *this,
                         &IN_APP_GameCont::watchVideoResult);
}

void IN_APP_GameCont::watchVideoResult(const std::string& result, const std::string& /*tag*/) {
    // Any other result leaves the balance untouched.
    if (result == LumoAdsManager::kRewardedResultComplete)
        giveReward_ofVideo();
}

void IN_APP_GameCont::giveReward_ofVideo() {
    cashBundlesManager::addCash(engine(), kVideoCash);
}
