/*
 * Plays out a rewarded showing as scheduled events: the opening, then rewards and closing at the
 * same end time, in the order the inventory picks.
 */
#include "platform/ads/RewardedAd.h"

namespace admob {

namespace {
// What the stand-in network pays for one rewarded view.
const Reward kReward{"Reward", 1};
}  // namespace

void RewardedAd::Earn() {
    Trace("earned", {{"type", kReward.Type}, {"amount", kReward.Amount}});
    OnUserEarnedReward.Raise(kReward);
}

void RewardedAd::Show() {
    std::string why;
    const std::optional<ads::Viewing> viewing = BeginShow(why);
    if (!viewing) {
        // The message is captured by value, since the handlers run after this local is gone.
        After<RewardedAd>(0, [why](RewardedAd& ad) { ad.OnAdFailedToShow.Raise(why); });
        return;
    }
    After<RewardedAd>(0, [](RewardedAd& ad) { ad.Opened(); });
    const double end = viewing->leaveAfter;
    // With rewards at 2, Earn is queued twice ahead of Close; the after-close case queues it once.
    if (!viewing->rewardAfterClose) {
        for (int i = 0; i < viewing->rewards; ++i)
            After<RewardedAd>(end, [](RewardedAd& ad) { ad.Earn(); });
    }
    After<RewardedAd>(end, [](RewardedAd& ad) { ad.Close(); });
    if (viewing->rewardAfterClose)
        After<RewardedAd>(end, [](RewardedAd& ad) { ad.Earn(); });
}

}  // namespace admob
