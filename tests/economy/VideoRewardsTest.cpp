/*
 * Follows the reward slots from a watched video, through the counters saved in the prefs, to the
 * wallet total, the labels and the confirmation. Open must come first in each test, because the
 * rewards component sits on a canvas that starts inactive. Most tests then report video results
 * directly, while the claim is also made through its button.
 */
#include "economy/EconomyTest.h"
#include "economy/rewardsByVideos.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

const char* const kClaim = "Wallet/StoreCanvas/StorePanel/ClaimBtn";
const char* const kSlot1Label = "Wallet/StoreCanvas/StorePanel/Slot1Btn/Label";
const char* const kConfirmation = "Wallet/StoreCanvas/Confirmation/Text";

class VideoRewards : public EconomyTest {
  protected:
    // Starts the store scene and opens the store, which starts the rewards.
    void Open(const Json& scene = StoreScene()) {
        Start(scene);
        cashBundlesManager::showCashBundle(world().engine());
        // One frame passes after the canvas becomes active, so the rewards have started before a
        // test reads their labels or counters.
        world().Frames(1);
    }
    rewardsByVideos& Rewards() {
        return *Object("Wallet/StoreCanvas").GetComponent<rewardsByVideos>();
    }
    void Watched(int slot) { Rewards().videoResult(slot, "incentivized_result_complete", "tag"); }
    bool ClaimEnabled() { return Object(kClaim).GetComponent<engine::Button>()->interactable(); }
};

TEST_F(VideoRewards, AFreshInstallOffersTheClaimAndThreeVideos) {
    Open();
    EXPECT_EQ(TextOf(std::string(kClaim) + "/Label"), "CLAIM");
    EXPECT_TRUE(ClaimEnabled());
    EXPECT_EQ(TextOf(kSlot1Label), "WATCH 3 VIDEOS");
    EXPECT_EQ(store().GetInt("first_time_198452", 0), 10);
    EXPECT_EQ(Rewards().arrayIntVids, (std::vector<int>{1, 3, 0}));
}

TEST_F(VideoRewards, TheClaimPays100OnceAndStaysClaimedInTheNextRun) {
    Open();
    Click(kClaim);
    EXPECT_EQ(store().GetInt("CTOTALCASH"), 100);
    EXPECT_EQ(TextOf(kConfirmation), "100 CASH !");
    EXPECT_EQ(TextOf(std::string(kClaim) + "/Label"), "CLAIMED");
    EXPECT_FALSE(ClaimEnabled());
    // Calls the method directly because the button is now disabled and Click would throw. The
    // claim has to refuse by itself, not just through the button.
    Rewards().functionVideo(0);
    EXPECT_EQ(store().GetInt("CTOTALCASH"), 100) << "a second claim does nothing";

    Open();  // the next run, on the same store
    EXPECT_EQ(TextOf(std::string(kClaim) + "/Label"), "CLAIMED");
    EXPECT_FALSE(ClaimEnabled());
    EXPECT_EQ(TextOf(kSlot1Label), "WATCH 3 VIDEOS") << "the first-run set-up ran only once";
}

TEST_F(VideoRewards, EveryThirdSlot1VideoPays1000AndTheCountStartsAgain) {
    Open();
    Rewards().videoResult(1, "incentivized_result_skipped", "tag");
    EXPECT_EQ(TextOf(kSlot1Label), "WATCH 3 VIDEOS") << "only a video watched to the end counts";
    // The label shows the videos still to watch: 3 goes to 2, then 1, and the third video pays
    // 1000 and sets it back to 3.
    Watched(1);
    EXPECT_EQ(TextOf(kSlot1Label), "WATCH 2 VIDEOS");
    Watched(1);
    EXPECT_EQ(TextOf(kSlot1Label), "WATCH 1 VIDEOS");
    EXPECT_EQ(store().GetInt("CTOTALCASH"), 0);
    EXPECT_FALSE(Active("Wallet/StoreCanvas/Confirmation"));
    Watched(1);
    EXPECT_EQ(store().GetInt("CTOTALCASH"), 1000);
    EXPECT_EQ(TextOf(kConfirmation), "1000 CASH !");
    EXPECT_EQ(TextOf(kSlot1Label), "WATCH 3 VIDEOS");
    EXPECT_EQ(TextOf("Display"), "1000$");
}

TEST_F(VideoRewards, Slot2PaysItsTableEntryOnItsFirstVideoThenEverySixth) {
    Json scene = StoreScene();
    // Objects[0] is the wallet and components[1] its cashBundlesManager. The third entry gives
    // slot 2 a payout of 5000; without it the slot is refused, as the last test shows.
    scene["objects"][0]["components"][1]["fields"]["cashRewards_Videos"] = {100, 1000, 5000};
    Open(scene);
    // A marker text: slot 2 opens the confirmation without writing to it, so the marker must still
    // be there after the payout.
    Object(kConfirmation).GetComponent<engine::Text>()->SetText("earlier");
    Watched(2);
    EXPECT_EQ(store().GetInt("CTOTALCASH"), 5000) << "its counter starts absent";
    EXPECT_EQ(store().GetInt("ppVids2"), 6);
    EXPECT_TRUE(Active("Wallet/StoreCanvas/Confirmation"));
    EXPECT_EQ(TextOf(kConfirmation), "earlier");
    // The first payout set the counter to 6. Five videos bring it down to 1 with no payment, and
    // the sixth pays another 5000, making 10000.
    for (int video = 1; video <= 5; ++video)
        Watched(2);
    EXPECT_EQ(store().GetInt("CTOTALCASH"), 5000);
    Watched(2);
    EXPECT_EQ(store().GetInt("CTOTALCASH"), 10000);
}

TEST_F(VideoRewards, ASlotOutsideTheWalletTableOrWithoutAWalletCountsAndPaysNothing) {
    Open();
    // Slot 2 is refused here because this scene leaves the wallet's table at its default. The
    // absent key shows that the slot was turned away before any counting.
    for (int slot : {-1, 2, 7}) {
        Watched(slot);
        EXPECT_FALSE(store().HasKey("ppVids" + std::to_string(slot))) << slot;
    }
    // Only the component is destroyed. The Wallet object and its canvas stay, so Watched can still
    // reach the rewards, and slot 1 keeps its count of 3 instead of dropping to 2.
    engine::Destroy(*Object("Wallet").GetComponent<cashBundlesManager>());
    world().Frames(1);
    Watched(1);
    EXPECT_EQ(store().GetInt("ppVids1"), 3);
    EXPECT_EQ(store().GetInt("CTOTALCASH"), 0);
}

}  // namespace
