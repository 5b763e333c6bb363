/*
 * Calls the store component directly instead of clicking its buttons, then checks the labels, the
 * active objects and the saved total. One test goes through the slot confirmations in sequence.
 * The other reports results of the store's own video and follows the payment from the prefs to the
 * display.
 */
#include "economy/EconomyTest.h"
#include "economy/IN_APP_GameCont.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

namespace {

class CashStore : public EconomyTest {
  protected:
    IN_APP_GameCont& Store() {
        return *Object("Wallet/StoreCanvas").GetComponent<IN_APP_GameCont>();
    }
    std::string Confirmation() { return TextOf("Wallet/StoreCanvas/Confirmation/Text"); }
};

TEST_F(CashStore, SlotConfirmationsHaveFixedTextsAndAnyOtherSlotKeepsThePreviousOne) {
    Start();
    cashBundlesManager::showCashBundle(world().engine());
    // The order matters: slots 2 and -1 set no text, so they show the "1000 CASH !" that slot 1
    // left in the label.
    const std::pair<int, const char*> cases[] = {
        {0, "100 CASH !"}, {1, "1000 CASH !"}, {2, "1000 CASH !"}, {-1, "1000 CASH !"}};
    for (const auto& [slot, text] : cases) {
        // Both objects go back to the opposite state first, otherwise later slots would pass on
        // what slot 0 left behind.
        Object("Wallet/StoreCanvas/BlackOut").SetActive(true);
        Object("Wallet/StoreCanvas/Confirmation").SetActive(false);
        Store().giveReward_VIDEOS(slot);
        EXPECT_EQ(Confirmation(), text) << slot;
        EXPECT_TRUE(Active("Wallet/StoreCanvas/Confirmation")) << slot;
        EXPECT_FALSE(Active("Wallet/StoreCanvas/BlackOut")) << slot;
    }
    cashBundlesManager::popub_message(world().engine(), "");
    EXPECT_EQ(Confirmation(), "");
}

TEST_F(CashStore, ItsVideoPays100IntoTheWalletOnlyWhenWatchedToTheEnd) {
    store().SetInt("CTOTALCASH", 1234);
    Start();
    for (const char* result : {"", "incentivized_result_failed"})
        Store().watchVideoResult(result, "Lumo_rewardedReceiveReward");
    EXPECT_EQ(store().GetInt("CTOTALCASH"), 1234);
    Store().watchVideoResult("incentivized_result_complete", "Lumo_rewardedReceiveReward");
    EXPECT_EQ(store().GetInt("CTOTALCASH"), 1334);
    EXPECT_EQ(TextOf("Display"), "1334$");
    EXPECT_FALSE(Active("Wallet/StoreCanvas/Confirmation")) << "no confirmation for this one";
}

}  // namespace
