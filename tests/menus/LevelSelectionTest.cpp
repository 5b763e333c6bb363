/*
 * Presses the buttons of the level selection and the track browser, then compares the objects on
 * screen, the stored keys and the recorded trace with what is expected. The level tests read the
 * open levels back from the buttons themselves and hold them against the count stored under
 * CUNLOCKEDLEVELS. That count has to be stored before the fixture starts the game, because the
 * start builds a new world on the saved keys. The track browser test starts the game itself and
 * enters from the main menu.
 */
#include <algorithm>

#include "menus/MenuTest.h"
#include "menus/TrackSelectionController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "progress/SessionManager.h"

using Strings = std::vector<std::string>;

namespace {

// The level button of level `n` (1-based) and its page.
std::string LevelButton(int n) {
    // Levels 1 to 8 hang under the left page and 9 to 13 under the right, so 9 gives
    // "Canvas/LevelSelection/RightPage/Level9".
    return std::string("Canvas/LevelSelection/") + (n <= 8 ? "LeftPage" : "RightPage") + "/Level" +
           std::to_string(n);
}

class LevelSelectionTest : public MenuTest {
  protected:
    // Builds a new world at each call, so a test may call it once per case; the store stays the
    // same between calls.
    void Open() {
        StartGame();
        ASSERT_TRUE(Click("Canvas/MainMenu/PlayBtn"));
        // Let the Play interstitial close.
        Run(3);
        // Drops the sound, event and interstitial of the Play button, so that a test sees what its
        // own presses cause.
        ClearTrace();
    }
    // The 1-based numbers of the levels whose buttons are open.
    std::vector<int> OpenLevels() {
        std::vector<int> open;
        for (int n = 1; n <= 13; ++n) {
            engine::GameObject& button = Object(LevelButton(n));
            // The lock is found by its position as second child, so reordering the button's
            // children in the scene breaks this. activeSelf leaves the parents out of account,
            // which lets buttons on a hidden page be read too.
            const bool locked = button.children()[1]->activeSelf();
            const bool interactable = button.GetComponent<engine::Button>()->interactable();
            // Lock and press must be opposites on each button: a lock over a working button fails,
            // and so does a dead button without one.
            EXPECT_EQ(locked, !interactable) << "level " << n;
            if (interactable)
                open.push_back(n);
        }
        return open;
    }
};

TEST_F(LevelSelectionTest, ButtonsOpenUpToTheStoredCount) {
    struct Case {
        int stored;  // -1: absent
        std::vector<int> open;
    };
    // A stored count n opens n + 1 levels, capped at the 13 buttons: no key opens level 1, 3 opens
    // 1 to 4, and 13 stays at 13.
    const Case cases[] = {
        {-1, {1}},
        {3, {1, 2, 3, 4}},
        {13, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The cases share one store, so the count of the case before has to go.
        store().DeleteAll();
        if (c.stored >= 0)
            store().SetInt("CUNLOCKEDLEVELS", c.stored);
        Open();
        EXPECT_EQ(OpenLevels(), c.open);
        // The first locked button must refuse the press: level 2 without a key, level 5 with 3
        // stored. With 13 open there is no such button.
        if (c.open.size() < 13) {
            EXPECT_FALSE(Click(LevelButton(static_cast<int>(c.open.size()) + 1)));
        }
    }
}

TEST_F(LevelSelectionTest, ALevelButtonStartsThatLevel) {
    // One stored level opens levels 1 and 2, which makes level 2 pressable.
    store().SetInt("CUNLOCKEDLEVELS", 1);
    Open();
    ASSERT_TRUE(Click(LevelButton(2)));
    // CurrentLevel counts from 0, so level 2 is stored as 1, while the event name below counts
    // from 1.
    EXPECT_EQ(SessionManager::Of(world().engine()).CurrentLevel, 1);
    EXPECT_EQ(Sounds().front(), "BTNClickSFX");
    EXPECT_EQ(Interstitials(), Strings{"LvlSelectNext"});
    EXPECT_EQ(Events(), Strings{"level_2_play"});
    const auto scenes = Lines("scene");
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]["name"], "Gameplay");
}

TEST_F(LevelSelectionTest, PagesAndTheWayBack) {
    Open();
    ASSERT_TRUE(Click("Canvas/LevelSelection/RightBtn"));
    EXPECT_TRUE(Active("Canvas/LevelSelection/RightPage"));
    EXPECT_FALSE(Active("Canvas/LevelSelection/LeftPage"));
    ASSERT_TRUE(Click("Canvas/LevelSelection/LeftBtn"));
    EXPECT_TRUE(Active("Canvas/LevelSelection/LeftPage"));
    EXPECT_FALSE(Active("Canvas/LevelSelection/RightPage"));
    ASSERT_TRUE(Click("Canvas/LevelSelection/BackBtn"));
    EXPECT_TRUE(Active("Canvas/MainMenu"));
    EXPECT_FALSE(Active("Canvas/LevelSelection"));
    // Three presses are expected to leave a single click sound, so adding a sound to a silent one
    // of these buttons fails here.
    EXPECT_EQ(Sounds(), Strings{"BTNClickSFX"});
}

TEST_F(LevelSelectionTest, AWatchedVideoUnlocksTheNextLevelAtOnce) {
    struct Case {
        int stored;
        int after;
        bool event;
    };
    // With the counter at the last button nothing is left to unlock.
    for (const Case c : {Case{2, 3, true}, Case{13, 13, false}}) {
        SCOPED_TRACE(c.stored);
        store().DeleteAll();
        store().SetInt("CUNLOCKEDLEVELS", c.stored);
        Open();
        ASSERT_TRUE(Click("Canvas/LevelSelection/UnlockBtn"));
        // Nothing happens at the press itself.
        EXPECT_EQ(OpenLevels().size(), static_cast<std::size_t>(std::min(c.stored + 1, 13)));
        Run(8);  // the video plays to the end
        EXPECT_EQ(store().GetInt("CUNLOCKEDLEVELS"), c.after);
        EXPECT_EQ(OpenLevels().size(), static_cast<std::size_t>(std::min(c.after + 1, 13)));
        const Strings events = Events();
        // Counted rather than compared as a whole list, so other events recorded around the video
        // don't matter.
        EXPECT_EQ(std::count(events.begin(), events.end(), "watch_video_UnlcokLVL"),
                  c.event ? 1 : 0);
    }
}

TEST_F(LevelSelectionTest, TrackBrowser) {
    StartGame();
    ASSERT_TRUE(Click("Canvas/MainMenu/TracksBtn"));
    const std::string panel = "Canvas/TrackSelection";
    // Fresh install: entry 0 in the middle, the back arrow hidden, entry 0 chosen.
    EXPECT_FALSE(Active(panel + "/BackArrow"));
    EXPECT_TRUE(Active(panel + "/SelectedBtn"));
    // Positions are compared with the marker objects of the scene, so moving a marker needs no
    // change here.
    EXPECT_EQ(Object(panel + "/Tracks/City").transform().localPosition(),
              Object(panel + "/CenterPos").transform().localPosition());
    EXPECT_EQ(Object(panel + "/Tracks/Desert").transform().localPosition(),
              Object(panel + "/RightPos").transform().localPosition());

    ASSERT_TRUE(Click(panel + "/NextArrow"));
    EXPECT_TRUE(Active(panel + "/SelectBtn"));
    EXPECT_FALSE(Active(panel + "/SelectedBtn"));
    ASSERT_TRUE(Click(panel + "/SelectBtn"));
    // The chosen track's index goes under the key that the vehicle tests read as the chosen bus,
    // so changing this key touches both panels.
    EXPECT_EQ(store().GetInt("CCURRENTVEHICLE"), 1);
    EXPECT_TRUE(Active(panel + "/SelectedBtn"));
    ASSERT_TRUE(Click(panel + "/NextArrow"));
    EXPECT_FALSE(Active(panel + "/NextArrow")) << "hidden on the last entry";

    // The season button shows the loading screen for two seconds and loads nothing.
    ASSERT_TRUE(Click(panel + "/SeasonBtn"));
    EXPECT_TRUE(Active("Canvas/Loading"));
    // The checks at 1.9 and 2.1 seconds bracket the two-second wait.
    Run(1.9);
    EXPECT_TRUE(Active("Canvas/Loading"));
    Run(0.2);
    EXPECT_FALSE(Active("Canvas/Loading"));
    // The trace was last cleared after the splash had loaded, so the one scene line left is the
    // menu's.
    EXPECT_EQ(Lines("scene").size(), 1u) << "only the menu scene";

    ASSERT_TRUE(Click(panel + "/NextBtn"));
    EXPECT_TRUE(Active("Canvas/VehicleSelection"));
    EXPECT_FALSE(Active(panel));
}

}  // namespace
