/*
 * Turns finished rewarded videos into wallet credits through one stored countdown per slot. A
 * click enters at functionVideo: slot 0 goes straight to resumeFromVideo, while any other slot
 * asks for a video through watchVideoTime and reaches resumeFromVideo only when videoResult gets a
 * complete result. resumeFromVideo lowers the counter, pays when it is due and ends in Refresh,
 * which rebuilds the labels from the stored values.
 */
#include "economy/rewardsByVideos.h"

#include <algorithm>
#include <climits>

#include "economy/IN_APP_GameCont.h"
#include "economy/RewardedVideo.h"
#include "economy/cashBundlesManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/ClickActions.h"
#include "sdk/analytics/LumoAnalyticsManager.h"

using engine::Prefs;

namespace {

constexpr const char* kFirstRunKey = "first_time_198452";
constexpr const char* kClaimedKey = "claimer1";
constexpr int kPresent = 10;  // only the presence of the two keys above is tested
constexpr int kSlot1Videos = 3;
constexpr int kSlot2Videos = 6;

// How many videos slot i counts for one payment; 0 for a slot that never pays.
int VideosPerPayment(int i) {
    switch (i) {
        case 1:
            return kSlot1Videos;
        case 2:
            return kSlot2Videos;
        default:
            return 0;
    }
}

// Null for a short list as well as for a dead handle, so Refresh treats each label and button as
// optional.
template <class T>
T* Entry(const std::vector<engine::Handle<T>>& list, std::size_t index) {
    return index < list.size() ? list[index].Get() : nullptr;
}

}  // namespace

void rewardsByVideos::Describe(engine::Fields<rewardsByVideos>& f) {
    f.Add("arrayIntVids", &rewardsByVideos::arrayIntVids)
        .Add("buttons", &rewardsByVideos::buttons)
        .Add("ppVids", &rewardsByVideos::ppVids)
        .Add("texts_", &rewardsByVideos::texts_);
    engine::ClickActions::Add("functionVideo", &rewardsByVideos::functionVideo);
    engine::ClickActions::Add("watchVideoTime", &rewardsByVideos::watchVideoTime);
}

void rewardsByVideos::Start() {
    Refresh();
}

// The slot number goes straight after the prefix: slot 1 counts under "ppVids1".
std::string rewardsByVideos::CounterKey(int i) const {
    return ppVids + std::to_string(i);
}

// Refresh calls this every time, so the key test matters: without it each refresh would put slot 1
// back to 3 and its countdown would never reach a payment.
void rewardsByVideos::oneTimeOnly() {
    if (Prefs::HasKey(engine(), kFirstRunKey))
        return;
    Prefs::SetInt(engine(), kFirstRunKey, kPresent);
    Prefs::SetInt(engine(), CounterKey(1), kSlot1Videos);
}

void rewardsByVideos::Refresh() {
    oneTimeOnly();
    // Read after oneTimeOnly, so the very first refresh already shows 3 videos instead of 0.
    const int slot1 = Prefs::GetInt(engine(), CounterKey(1), 0);
    arrayIntVids = {1, slot1, 0};
    engine::Text* claimLabel = Entry(texts_, 0);
    if (Prefs::HasKey(engine(), kClaimedKey)) {
        if (claimLabel)
            claimLabel->SetText("CLAIMED");
        if (engine::Button* claim = Entry(buttons, 0))
            claim->SetInteractable(false);
    } else if (claimLabel) {
        claimLabel->SetText("CLAIM");
    }
    if (engine::Text* slot1Label = Entry(texts_, 1))
        slot1Label->SetText("WATCH " + std::to_string(slot1) + " VIDEOS");
}

void rewardsByVideos::functionVideo(int i) {
    if (i != 0)
        watchVideoTime(i);
    else if (!Prefs::HasKey(engine(), kClaimedKey))
        resumeFromVideo(0);
}

void rewardsByVideos::watchVideoTime(int i) {
    if (LumoAnalyticsManager* analytics = LumoAnalyticsManager::Instance(engine()))
        analytics->LogEvent("watch_video_for_cash_bundle");
    // The callback holds a handle, not a bare pointer, because this component may be gone when the
    // video ends; the result is then dropped.
    RequestRewardedVideo(engine(), PlaceholderName::RewardedLocation2,
                         [self = engine::Handle<rewardsByVideos>(this), i](
                             const std::string& result, const std::string& tag) {
                             if (rewardsByVideos* rewards = self.Get())
                                 rewards->videoResult(i, result, tag);
                         });
}

void rewardsByVideos::videoResult(int i, const std::string& result, const std::string& /*tag*/) {
    if (result == LumoAdsManager::kRewardedResultComplete)
        resumeFromVideo(i);
}

void rewardsByVideos::resumeFromVideo(int i) {
    cashBundlesManager* wallet = cashBundlesManager::instance(engine()).Get();
    // Tested before the counter is touched, so a slot that cannot pay loses no progress.
    if (!wallet || i < 0 || static_cast<std::size_t>(i) >= wallet->cashRewards_Videos.size())
        return;
    const int cash = wallet->cashRewards_Videos[static_cast<std::size_t>(i)];
    const std::string key = CounterKey(i);
    // The lower bound keeps the subtraction from overflowing: a stored INT_MIN is raised by one
    // and then lowered back to INT_MIN.
    const int left = std::max(Prefs::GetInt(engine(), key, 0), INT_MIN + 1) - 1;
    Prefs::SetInt(engine(), key, left);
    const auto pay = [&] {
        cashBundlesManager::addCash(engine(), cash);
        if (IN_APP_GameCont* store = GetComponent<IN_APP_GameCont>())
            store->giveReward_VIDEOS(i);
    };
    // The claim is stored before paying, so code that runs during the payment already finds the
    // slot claimed.
    if (i == 0) {
        Prefs::SetInt(engine(), kClaimedKey, kPresent);
        pay();
    } else if (const int restart = VideosPerPayment(i); restart > 0 && left <= 0) {
        // Slot 1 goes 3, 2, 1, and the third video brings it to 0, which stores 3 again and pays.
        // An absent slot 2 counter reads 0, falls to -1, pays at once and restarts at 6.
        Prefs::SetInt(engine(), key, restart);
        pay();
    }
    Refresh();
}
