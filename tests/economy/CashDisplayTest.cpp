/*
 * Checks the cash labels against the stored total: which displays are registered, when they are
 * rewritten, what a rewarded video pays and when the label counts or jumps to the new amount. Each
 * test seeds the store before Start where the total matters, then acts on displays in the running
 * scene and reads their texts back. The fixture adds helpers for finding a display, building one
 * at run time and looking it up in the engine's list.
 */
#include "economy/EconomyTest.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"

namespace {

class CashDisplay : public EconomyTest {
  protected:
    // The object must exist and carry the component, since the result is dereferenced unchecked.
    cashPlusButton& Display(const std::string& path) {
        return *Object(path).GetComponent<cashPlusButton>();
    }
    // A display made while the scene runs, with its label on the same object.
    cashPlusButton& AddDisplay(const std::string& name, bool optOut, const std::string& text) {
        engine::GameObject& object = world().engine().scenes().activeScene()->CreateObject(name);
        // Switched off while it is put together, so that when it is activated at the end the
        // display finds its label, text and opt-out flag already set.
        object.SetActive(false);
        auto* label = object.AddComponent<engine::Text>();
        label->SetText(text);
        auto* display = object.AddComponent<cashPlusButton>();
        display->cashText = label;
        display->dontAddInRefreshList = optOut;
        object.SetActive(true);
        return *display;
    }
    bool Listed(const cashPlusButton& display) {
        // Exactly one entry is asked for, so a duplicate fails the check just as a missing display
        // does.
        return std::count(cashPlusButton::instances(world().engine()).begin(),
                          cashPlusButton::instances(world().engine()).end(), &display) == 1;
    }
};

TEST_F(CashDisplay, RegistrationKeepsEachDisplayOnceAndPurgesDestroyedOnes) {
    Start();
    EXPECT_EQ(world().log().Count("added!"), 2);
    cashPlusButton& first = Display("Display");
    // Registering a listed display again must add nothing, which the unchanged log count of 2
    // shows.
    cashPlusButton::addInList(first);
    EXPECT_EQ(world().log().Count("added!"), 2);
    EXPECT_TRUE(Listed(first));

    engine::Destroy(Object("Display2"));
    world().Frames(1);
    // The dead entry must still be in the list here, or the refresh below would not prove that it
    // is skipped.
    ASSERT_EQ(cashPlusButton::instances(world().engine()).size(), 2u)
        << "a destroyed display waits for a purge";
    cashPlusButton::refreshSt(world().engine(), true);  // skips it
    cashPlusButton& third = AddDisplay("Display3", false, "");
    // Two entries less the destroyed one plus the new one make 2 again; without the purge it would
    // be 3. As the size is the same as before, the next line checks which two they are.
    EXPECT_EQ(cashPlusButton::instances(world().engine()).size(), 2u);
    EXPECT_TRUE(Listed(first) && Listed(third));
}

TEST_F(CashDisplay, AnOptedOutDisplayIsNeverWrittenWhileRegisteredOnesAreOnEveryCreation) {
    store().SetInt("CTOTALCASH", 40);
    Start();
    // A text that no refresh would produce, so its replacement by the total proves that the
    // display was written.
    Object("Display").GetComponent<engine::Text>()->SetText("stale");
    cashPlusButton& optedOut = AddDisplay("Badge", true, "FREE");
    EXPECT_EQ(TextOf("Display"), "40$") << "a new display refreshes the registered ones";
    cashBundlesManager::addCash(world().engine(), 10);
    // Switching the badge off and on gives it a second activation, which must not register it or
    // overwrite its text either.
    optedOut.gameObject().SetActive(false);
    optedOut.gameObject().SetActive(true);
    world().Run(4);
    EXPECT_EQ(TextOf("Badge"), "FREE");
    EXPECT_FALSE(Listed(optedOut));
}

TEST_F(CashDisplay, ItsVideoPaysOnlyOnTheCompletionResultAndShowsTheDefaultMessage) {
    store().SetInt("CTOTALCASH", 5);
    Start();
    cashPlusButton& display = Display("Display");
    // An empty result, a skipped video and the callback's own name in the result's place must all
    // leave the total at 5.
    for (const char* result : {"", "incentivized_result_skipped", "Lumo_rewardedReceiveReward"})
        display.zWatchVideoResult(result, "Lumo_rewardedReceiveReward");
    EXPECT_EQ(store().GetInt("CTOTALCASH"), 5);
    EXPECT_FALSE(Active("Wallet/StoreCanvas/Confirmation"));

    for (int video = 1; video <= 2; ++video) {
        // Cleared before each video, so that the message of the first cannot pass for that of the
        // second; the total goes from 5 to 105 and then 205.
        Object("Wallet/StoreCanvas/Confirmation/Text").GetComponent<engine::Text>()->SetText("");
        display.zWatchVideoResult("incentivized_result_complete", "Lumo_rewardedReceiveReward");
        EXPECT_EQ(store().GetInt("CTOTALCASH"), 5 + 100 * video);
        EXPECT_EQ(TextOf("Wallet/StoreCanvas/Confirmation/Text"), "100 cash!") << video;
        EXPECT_EQ(display.message_to_show, "100 cash!");
    }
    Object("Wallet/StoreCanvas/Confirmation/Text").GetComponent<engine::Text>()->SetText("");
    // A message set on the display beforehand is shown in place of the default one.
    display.message_to_show = "Bonus!";
    display.giveReward();
    EXPECT_EQ(TextOf("Wallet/StoreCanvas/Confirmation/Text"), "Bonus!");
}

TEST_F(CashDisplay, ADisplaySwitchedOffMidCountOrBeforeACreditShowsTheTotalWhenBackOn) {
    store().SetInt("CTOTALCASH", 1000);
    Start();
    cashBundlesManager::addCash(world().engine(), 500);
    world().Run(2.8);  // counting
    // Makes sure the count has not finished yet; otherwise switching off now would not be
    // mid-count.
    ASSERT_NE(TextOf("Display"), "1500$");
    Object("Display").SetActive(false);
    world().Run(4);
    Object("Display").SetActive(true);
    // Read with no frame in between, so the total must be there as soon as the display is back on.
    EXPECT_EQ(TextOf("Display"), "1500$") << "switched off mid-count";

    Object("Display").SetActive(false);
    cashBundlesManager::addCash(world().engine(), 100);
    world().Run(4);
    Object("Display").SetActive(true);
    EXPECT_EQ(TextOf("Display"), "1600$") << "switched off before a credit";
    // A single text over the whole period means that no amounts between 1500 and 1600 were shown.
    EXPECT_EQ(Shown("Display", 4), std::vector<std::string>{"1600$"}) << "without a count";
    // Switching a display off in the middle of its work must not log an error either.
    for (const auto& line : world().log().Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(CashDisplay, ALabelThatIsNotAWholeNumberShowsTheTotalWithoutCounting) {
    store().SetInt("CTOTALCASH", 70);
    Start();
    // No text, a lone sign, letters, a fraction, a number beyond 32 bits and two numbers with a
    // gap: none gives a starting amount, so the label goes straight to 70$.
    for (const char* text : {"", "$", "abc", "12.5$", "99999999999$", "1 2$"}) {
        Object("Display").GetComponent<engine::Text>()->SetText(text);
        Display("Display").refreshCash(true);
        EXPECT_EQ(Shown("Display", 3.5), std::vector<std::string>{"70$"}) << '"' << text << '"';
    }
    Object("Display").GetComponent<engine::Text>()->SetText("$$-30$");
    Display("Display").refreshCash(true);
    world().Run(2.75);
    // The label lost its extra dollar signs, so the display wrote it itself, starting from -30
    // instead of jumping to 70.
    EXPECT_EQ(TextOf("Display"), "-30$") << "a signed amount counts";
    for (const auto& line : world().log().Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
