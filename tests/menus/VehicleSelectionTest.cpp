/*
 * Checks browsing, choosing and buying buses against the stored cash, the ownership keys and the
 * chosen number. The fixture starts the game and switches straight from the main menu to the
 * vehicle panel, so the game modes panel is skipped; keys must be stored before that. Most steps
 * press the panel's buttons, while some call its controller directly to reach a purchase without
 * the checks that come before it on screen. Cash, ownership and choice are read from the store,
 * and what the player sees is read from the active objects.
 */
#include "menus/BusSelection.h"
#include "menus/MenuTest.h"
#include "menus/VehicalSelectionController.h"
#include "platform/prefs/Prefs.h"

using Strings = std::vector<std::string>;

namespace {

const std::string kPanel = "Canvas/VehicleSelection";

class VehicleSelection : public MenuTest {
  protected:
    void Open() {
        StartGame();
        Object("Canvas/MainMenu").SetActive(false);
        // No frame runs after this, so a check made straight after Open sees what the load and the
        // switching on have already set.
        Object(kPanel).SetActive(true);
        ClearTrace();
    }
    // Calls made through this skip the buttons, and no frame follows them as it does after Click.
    VehicalSelectionController& Panel() {
        return *Object(kPanel).GetComponent<VehicalSelectionController>();
    }
    // Looks at the whole hierarchy, so a control on a hidden card counts as not showing even when
    // it is switched on itself.
    bool Shown(int bus, const std::string& control) {
        return Active(kPanel + "/Cards/Bus" + std::to_string(bus) + "/" + control);
    }
    // Which of the record buttons of every bus are showing: "Selected", "Select" or "Buy".
    Strings RecordButtons() {
        Strings shown;
        for (int bus = 0; bus < 5; ++bus) {
            for (const char* control : {"SelectedBtn", "SelectBtn", "BuyBtn"}) {
                if (Shown(bus, control))
                    shown.push_back(std::to_string(bus) + ":" + control);
            }
        }
        return shown;
    }
    int Cash() { return store().GetInt("CTOTALCASH"); }
    int Chosen() { return store().GetInt("CCURRENTVEHICLE"); }
    bool Owned(int bus) { return store().GetInt("CUNLOCKEDVEHICLES" + std::to_string(bus)) == 1; }
};

TEST_F(VehicleSelection, FreshInstallShowsBusZeroOwnedAndChosen) {
    Open();
    // The store was empty before, so the game itself has written bus 0's ownership by the time the
    // panel shows.
    EXPECT_TRUE(Owned(0));
    EXPECT_EQ(Chosen(), 0);
    EXPECT_EQ(RecordButtons(), Strings{"0:SelectedBtn"});
    EXPECT_TRUE(Active("Busses/Bus0"));
    EXPECT_FALSE(Active("Busses/Bus1"));
    EXPECT_FALSE(Active(kPanel + "/BuyBtn"));
    // Every buy label carries its price.
    EXPECT_EQ(TextOf(kPanel + "/Cards/Bus2/BuyBtn/BuyText"), "BUY 750.5");
    EXPECT_EQ(TextOf(kPanel + "/Cards/Bus4/BuyBtn/BuyText"), "BUY 5000");
}

TEST_F(VehicleSelection, BuyingABus) {
    struct Case {
        const char* name;
        int cash;
        int bus;
        const char* price;
        bool bought;
        int cashAfter;
    };
    // The check uses the full price and the charge its whole part: 1000 covers 750.5 and leaves
    // 1000 - 750 = 250, while 750 falls short of 750.5 and stays untouched.
    const Case cases[] = {
        {"PriceEqualToTheCash", 500, 1, "500", true, 0},
        {"OneBelowThePrice", 499, 1, "500", false, 499},
        {"FractionalPricePaysItsWholePart", 1000, 2, "750.5", true, 250},
        {"FractionalPriceNeedsTheNextWholeAmount", 750, 2, "750.5", false, 750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a bus bought in an earlier case would still be owned in a later one.
        store().DeleteAll();
        store().SetInt("CTOTALCASH", c.cash);
        Open();
        // Browsing starts at bus 0, so the number of presses equals the bus number.
        for (int i = 0; i < c.bus; ++i)
            ASSERT_TRUE(Click(kPanel + "/NextArrow"));
        // A locked bus shows its buy button and keeps the earlier choice.
        EXPECT_EQ(RecordButtons(), Strings{std::to_string(c.bus) + ":BuyBtn"});
        EXPECT_EQ(Chosen(), 0);
        ASSERT_TRUE(Click(kPanel + "/Cards/Bus" + std::to_string(c.bus) + "/BuyBtn"));
        // The unlock panel adds two spaces and a dollar sign to the price; the video panel below
        // shows the bare price.
        EXPECT_EQ(TextOf(kPanel + "/UnlockPanel/Price"), std::string(c.price) + "  $");
        ClearTrace();
        ASSERT_TRUE(Click(kPanel + "/UnlockPanel/YesBtn"));
        EXPECT_EQ(Owned(c.bus), c.bought);
        EXPECT_EQ(Cash(), c.cashAfter);
        // A purchase also chooses the bus, while a refused one leaves bus 0 chosen.
        EXPECT_EQ(Chosen(), c.bought ? c.bus : 0);
        if (c.bought) {
            EXPECT_FALSE(Active(kPanel + "/UnlockPanel"));
            EXPECT_FALSE(Shown(c.bus, "Locked"));
            EXPECT_EQ(RecordButtons(), Strings{std::to_string(c.bus) + ":SelectedBtn"});
            EXPECT_EQ(Sounds(), (Strings{"BTNClickSFX", "PurchaseSFX"}));
        } else {
            EXPECT_TRUE(Active(kPanel + "/WatchVideoPanel"));
            EXPECT_EQ(TextOf(kPanel + "/WatchVideoPanel/Price"), c.price);
            EXPECT_TRUE(world().log().Contains("Not enough money"));
        }
    }
}

TEST_F(VehicleSelection, SelectOffersTheUnlockOrTheVideoPanelAndAlwaysAnInterstitial) {
    struct Case {
        int cash;
        const char* panel;
    };
    // Bus 1 costs 500, so the two amounts lie exactly at the price and one below it.
    for (const Case c : {Case{500, "UnlockPanel"}, Case{499, "WatchVideoPanel"}}) {
        SCOPED_TRACE(c.panel);
        store().DeleteAll();
        store().SetInt("CTOTALCASH", c.cash);
        Open();
        ASSERT_TRUE(Click(kPanel + "/NextArrow"));
        Panel().selectVehical();
        // The direct call runs no frame of its own, unlike Click.
        Frames(1);
        EXPECT_TRUE(Active(kPanel + "/" + c.panel));
        EXPECT_EQ(Interstitials(), Strings{"ItemSelectNext"});
    }
}

TEST_F(VehicleSelection, BrowsingChoosesOwnedBusesAndTheArrowsStopAtBothEnds) {
    // Owned before the game starts, while bus 1 stays locked and is merely passed on the way.
    store().SetInt("CUNLOCKEDVEHICLES2", 1);
    Open();
    EXPECT_FALSE(Active(kPanel + "/BackArrow"));
    ASSERT_TRUE(Click(kPanel + "/NextArrow"));
    ASSERT_TRUE(Click(kPanel + "/NextArrow"));
    // Bus 2 is owned: browsing to it chooses it.
    EXPECT_EQ(Chosen(), 2);
    EXPECT_EQ(RecordButtons(), Strings{"2:SelectedBtn"});
    EXPECT_TRUE(Active("Busses/Bus2"));
    EXPECT_FALSE(Active("Busses/Bus1"));
    ASSERT_TRUE(Click(kPanel + "/NextArrow"));
    ASSERT_TRUE(Click(kPanel + "/NextArrow"));
    EXPECT_FALSE(Active(kPanel + "/NextArrow")) << "hidden on the last bus";
    // Buses 3 and 4 are locked, so browsing over them leaves the choice at 2.
    EXPECT_EQ(Chosen(), 2);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(Click(kPanel + "/BackArrow"));
    EXPECT_FALSE(Active(kPanel + "/BackArrow")) << "hidden on bus 0";
    EXPECT_TRUE(Active(kPanel + "/NextArrow"));
    // The way back ends on bus 0, which is owned, so it becomes the choice again.
    EXPECT_EQ(Chosen(), 0);
    // Four presses forward and four back, each with its click.
    EXPECT_EQ(Sounds(), Strings(8, "BTNClickSFX"));
}

TEST_F(VehicleSelection, ALockedBusIsKeptFromPlay) {
    Open();
    ASSERT_TRUE(Click(kPanel + "/NextArrow"));
    ClearTrace();
    ASSERT_TRUE(Click(kPanel + "/NextBtn"));
    // The interstitial is asked for even though the press leads nowhere.
    EXPECT_EQ(Interstitials(), Strings{"ItemSelectNext"});
    EXPECT_TRUE(Active(kPanel));
    EXPECT_FALSE(Active("Canvas/LevelSelection"));

    // Back on the owned bus 0 the same button leads on, so the lock was what held it.
    ASSERT_TRUE(Click(kPanel + "/BackArrow"));
    ASSERT_TRUE(Click(kPanel + "/NextBtn"));
    EXPECT_FALSE(Active(kPanel));
    EXPECT_TRUE(Active("Canvas/LevelSelection"));
}

TEST_F(VehicleSelection, AStoredBusOutsideTheListOrLockedReadsAsBusZero) {
    // 3 is in the list but locked, 9 lies past the last bus and -1 before the first.
    for (int stored : {3, 9, -1}) {
        SCOPED_TRACE(stored);
        store().DeleteAll();
        store().SetInt("CCURRENTVEHICLE", stored);
        Open();
        EXPECT_EQ(RecordButtons(), Strings{"0:SelectedBtn"});
        EXPECT_TRUE(Active("Busses/Bus0"));
        // ChangeVehicle still goes by the stored number and ignores the lock: 3 gives Bus3, and a
        // number outside the list gives null, although the panel shows bus 0.
        EXPECT_EQ(BusSelection::Instance(world().engine())->ChangeVehicle(),
                  stored == 3 ? &Object("Busses/Bus3") : nullptr);
        // Browsing and buying work from there.
        ASSERT_TRUE(Click(kPanel + "/NextArrow"));
        EXPECT_EQ(RecordButtons(), Strings{"1:BuyBtn"});
    }
}

TEST_F(VehicleSelection, APurchaseChargesOnlyForALockedBusWithEnoughCash) {
    store().SetInt("CUNLOCKEDVEHICLES1", 1);
    store().SetInt("CTOTALCASH", 1000);
    Open();
    // Buying an owned bus again, straight from its button or the panel.
    Panel().buyBtnClick(1);
    Panel().buyYesClick();
    Panel().purchaseVehical();
    EXPECT_EQ(Cash(), 1000);
    // A locked bus the cash does not cover, bought without the confirmation's check.
    Panel().buyBtnClick(4);
    // Skips buyYesClick, so the purchase itself must compare the cash: 1000 against a price of
    // 5000.
    Panel().purchaseVehical();
    EXPECT_FALSE(Owned(4));
    EXPECT_EQ(Cash(), 1000);
    // A bus number outside the list.
    Panel().buyBtnClick(7);
    Panel().purchaseVehical();
    EXPECT_EQ(Cash(), 1000);
    // What the cash covers is sold once.
    Panel().buyBtnClick(2);
    Panel().buyYesClick();
    Panel().buyYesClick();
    // The first confirmation takes 750 of the 1000; the second finds the bus owned and takes
    // nothing.
    EXPECT_EQ(Cash(), 250);
    EXPECT_TRUE(Owned(2));
}

}  // namespace
