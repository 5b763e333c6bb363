/*
 * Checks the wallet's static cash functions together with the displays that listen to them: a
 * credit is saved at once, shown, and later replayed as a count from the old total to the new one.
 * The remaining tests cover the integer limits, a scene with no wallet, a second wallet and a
 * refresh callback that throws. Time moves only when a test runs frames, so the delays can be
 * checked closely.
 */
#include <climits>
#include <stdexcept>

#include "economy/EconomyTest.h"
#include "economy/IN_APP_GameCont.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "progress/PlayerPrefz.h"

namespace {

class Wallet : public EconomyTest {};

TEST_F(Wallet, ACreditShowsTheNewTotalThenCountsUpFromTheOldOneAfter2point7Seconds) {
    store().SetInt("CTOTALCASH", 1200);
    Start();
    EXPECT_EQ(TextOf("Display"), "1200$") << "a display shows the total when it is created";

    cashBundlesManager::addCash(world().engine(), 300);
    EXPECT_TRUE(Object("Wallet").GetComponent<engine::AudioSource>()->isPlaying());
    // Sampling stops just short of 2.7 seconds, so the new total must be the only text seen so
    // far.
    EXPECT_EQ(Shown("Display", 2.65), std::vector<std::string>{"1500$"});
    std::vector<std::string> expected{"1500$"};
    // The credit of 300 is split into 20 steps of 15. The loop lists the 19 values from 1200 to
    // 1470, after the 1500 still on the label when this second sampling begins.
    for (int cash = 1200; cash <= 1470; cash += 15)
        expected.push_back(std::to_string(cash) + "$");
    expected.push_back("1500$");  // the 20th step, 1485, is replaced in the same frame
    EXPECT_EQ(Shown("Display", 1), expected);
    EXPECT_EQ(TextOf("Display2"), "1500$") << "every registered display counts";
}

TEST_F(Wallet, CashArithmeticSaturatesAtThe32BitLimits) {
    struct Case {
        int stored;
        int added;
        int expected;
    };
    // The first two sums would overflow and are held at the limit. The third fits, since INT_MAX +
    // INT_MIN is -1, and must come out exact.
    const Case cases[] = {
        {INT_MAX - 10, 100, INT_MAX}, {INT_MIN + 5, -100, INT_MIN}, {INT_MAX, INT_MIN, -1}};
    Start();
    for (const Case& c : cases) {
        cashBundlesManager::setCash(world().engine(), c.stored);
        cashBundlesManager::addCash(world().engine(), c.added);
        EXPECT_EQ(cashBundlesManager::getCash(world().engine()), c.expected)
            << c.stored << " + " << c.added;
    }
    EXPECT_EQ(TextOf("Display"), "-1$");
    // Gives the delayed counts time to finish. They run between values near both limits, and the
    // label must still settle on the last total, -1.
    world().Run(4);
    EXPECT_EQ(TextOf("Display"), "-1$") << "counts between the limits end on the total";
}

TEST_F(Wallet, WithoutAWalletCashIsStoredUnderTheBuiltInKeyAndNothingRefreshes) {
    Json scene = StoreScene();
    // Removes the wallet and the store canvas below it. The key name comes from the wallet, so the
    // credit lands under "PlayerCash", and the display keeps the 0 it showed at creation.
    scene["objects"].erase(0);
    Start(scene);
    cashBundlesManager::addCash(world().engine(), 250);
    cashBundlesManager::showCashBundle(world().engine());
    EXPECT_EQ(store().GetInt("PlayerCash"), 250);
    EXPECT_FALSE(store().HasKey("CTOTALCASH"));
    EXPECT_EQ(TextOf("Display"), "0$");
}

TEST_F(Wallet, TheStoreButtonOpensTheCanvasWithItsPanelAndTheWalletClosesIt) {
    Start();
    Click("Display/StoreBtn");
    EXPECT_TRUE(Active("Wallet/StoreCanvas/StorePanel"));
    Click("Wallet/StoreCanvas/StorePanel/CloseBtn");
    EXPECT_FALSE(Active("Wallet/StoreCanvas"));
}

TEST_F(Wallet, ASecondWalletLogsTheViolationStaysInItsSceneAndSetsTheKeyWhenItStarts) {
    Start();
    world().Load("Other");
    // The duplicate takes over the key as it starts, so a frame has to run before the key is
    // checked.
    world().Frames(1);
    engine::GameObject& duplicate = Object("Duplicate");
    EXPECT_TRUE(world().log().Contains(engine::LogLevel::Error,
                                       "Violation of Singelton pattern Duplicate"));
    EXPECT_EQ(cashBundlesManager::instance(world().engine()).Get(),
              Object("Wallet").GetComponent<cashBundlesManager>())
        << "the first wallet survived the load and stays in use";
    // Unlike the first wallet, the duplicate is not carried out of its scene, so it still belongs
    // to the active one.
    EXPECT_EQ(duplicate.scene(), world().engine().scenes().activeScene());
    EXPECT_EQ(cashBundlesManager::CASH_STR(world().engine()), "Elsewhere")
        << "the wallet that started last";
}

TEST_F(Wallet, ARefreshCallbackThatThrowsDoesNotStopTheWalletOrItsCaller) {
    Start();
    int calls = 0;
    cashBundlesManager::setRefreshDelegate(world().engine(), [&calls] {
        // Counted before the throw, so the test can tell a callback that ran and failed from one
        // that was never called.
        ++calls;
        throw std::runtime_error("broken");
    });
    cashBundlesManager::showCashBundle(world().engine());
    // The claim credits 100, which triggers the callback. The display, confirmation and label
    // checked below show that the exception did not cut the credit or the claim short.
    Click("Wallet/StoreCanvas/StorePanel/ClaimBtn");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TextOf("Display"), "100$");
    EXPECT_EQ(TextOf("Wallet/StoreCanvas/Confirmation/Text"), "100 CASH !")
        << "the claim went on after the credit";
    EXPECT_EQ(TextOf("Wallet/StoreCanvas/StorePanel/ClaimBtn/Label"), "CLAIMED");
}

}  // namespace
