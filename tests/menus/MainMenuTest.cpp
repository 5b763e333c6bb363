/*
 * Follows the game from the splash into the main menu and through the panels its buttons open.
 * Each test starts a whole game through the fixture, presses buttons by their scene path, and then
 * checks the active panels, the trace and the store. Anything that must hold at start-up goes in
 * before the load: saved keys through the store, scene fields through the patch, and the
 * next-level flag through the callback that receives the new engine.
 */
#include "level/UIManager.h"
#include "menus/MenuTest.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "progress/SessionManager.h"

using Strings = std::vector<std::string>;

namespace {

TEST_F(MenuTest, SplashShowsTheBannersForOneSecondThenLoadsTheMenu) {
    // This start leaves the trace uncleared, so the splash's own scene line and its first banner
    // calls can be checked below.
    StartSplash();
    EXPECT_TRUE(Active("SplashCanvas/SplashPanel"));
    Run(1.1);
    const auto scenes = Lines("scene");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[1]["name"], "MainMenu");
    // The wait ends on a frame, not exactly at one second, hence the tolerance.
    EXPECT_NEAR(scenes[1]["time"].get<double>(), 1.0, 0.05);
    // Both banners shown at the start and hidden, after the native rectangle, when the wait is
    // over; the menu then shows them again.
    std::vector<std::string> banners;
    // A time of 0.02 seconds divides the trace: banner calls of the start fall before it, those at
    // the end of the wait after it. The order of the calls is compared too.
    for (const auto& line : Lines("ad")) {
        const std::string event = line["event"];
        if (line["format"] == "banner" && (event == "show" || event == "hide") &&
            line["time"].get<double>() > 0.02)
            banners.push_back(event + " " + line["position"].get<std::string>());
    }
    EXPECT_EQ(banners, (Strings{"hide BottomLeft", "hide TopLeft", "hide TopRight", "show TopLeft",
                                "show TopRight"}));
    std::vector<std::string> first;
    for (const auto& line : Lines("ad")) {
        if (line["format"] == "banner" && line["event"] == "show" &&
            line["time"].get<double>() < 0.02)
            first.push_back(line["position"]);
    }
    EXPECT_EQ(first, (Strings{"TopLeft", "TopRight"}));
    // The sound manager came along as a root of its own; nothing of the splash did.
    EXPECT_NO_THROW(Object("GTSoundManager/Music"));
    // Object throws for a path that is not in the world, so the throw shows that the splash is
    // gone.
    EXPECT_THROW(Object("SplashCanvas"), std::runtime_error);
    // The music clip is started twice on the way from the splash to the menu.
    EXPECT_EQ(Sounds(), (Strings{"music:MMMusic", "music:MMMusic"}));
}

TEST_F(MenuTest, PlayOpensTheLevelSelectionWithItsInterstitialUnlessComingFromNextLevel) {
    struct Case {
        int nextbtn;
        Strings interstitials;
        Strings events;
    };
    // With the flag at 0 the menu waits for Play, which logs its interstitial and event. With 1
    // the level selection is open at once and neither is logged.
    const Case cases[] = {
        {0, {"MainMenuPlay"}, {"play_btn_click"}},
        {1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nextbtn);
        // The flag is set per engine, and each case gets a new one, so it has to be set after the
        // engine is built and before the first scene loads.
        StartGame({}, [&](engine::Engine& engine) { UIManager::nextbtn(engine) = c.nextbtn; });
        if (c.nextbtn == 0) {
            ClearTrace();
            ASSERT_TRUE(Click("Canvas/MainMenu/PlayBtn"));
        }
        // The menu opens straight on the level selection after the next-level button.
        EXPECT_TRUE(Active("Canvas/LevelSelection"));
        EXPECT_FALSE(Active("Canvas/MainMenu"));
        EXPECT_EQ(Interstitials(), c.interstitials);
        EXPECT_EQ(Events(), c.events);
        // The last sound is checked because, with the flag at 1, the trace still holds what the
        // menu played while starting.
        EXPECT_EQ(Sounds().back(), "BTNClickSFX");

        // Back and Play again: the flag still holds.
        ASSERT_TRUE(Click("Canvas/LevelSelection/BackBtn"));
        // Without this the second Play would be checked against the first one's lines as well.
        ClearTrace();
        ASSERT_TRUE(Click("Canvas/MainMenu/PlayBtn"));
        EXPECT_EQ(Interstitials(), c.interstitials);
        EXPECT_EQ(Events(), c.events);
    }
}

TEST_F(MenuTest, TutorialAndTheFreeCashButton) {
    StartGame();
    ClearTrace();
    ASSERT_TRUE(Click("Canvas/MainMenu/TutorialBtn"));
    EXPECT_TRUE(Active("Canvas/Tutorial"));
    EXPECT_EQ(Events(), Strings{"help_ban_click"});
    ASSERT_TRUE(Click("Canvas/Tutorial/CloseBtn"));
    EXPECT_FALSE(Active("Canvas/Tutorial"));
    EXPECT_EQ(Sounds(), (Strings{"BTNClickSFX", "BTNClickSFX"}));

    // 100 a press, no video, no limit.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Click("Canvas/MainMenu/FreeCashBtn"));
    // Three presses of 100 on a store that held no cash.
    EXPECT_EQ(store().GetInt("CTOTALCASH"), 300);
}

TEST_F(MenuTest, GameModesLeadOnOnlyOnceAModeIsChosen) {
    StartGame();
    ASSERT_TRUE(Click("Canvas/MainMenu/GarageBtn"));
    ASSERT_TRUE(Active("Canvas/GameModes"));
    // The press itself counts; it is the button's action that refuses to go on without a mode.
    ASSERT_TRUE(Click("Canvas/GameModes/NextBtn"));
    EXPECT_TRUE(Active("Canvas/GameModes")) << "no mode chosen yet";
    EXPECT_FALSE(Active("Canvas/VehicleSelection"));

    ASSERT_TRUE(Click("Canvas/GameModes/ChallengeMode"));
    // The mode is kept in CurrentLevel, 1 for ChallengeMode and 0 for FreeMode. A level button
    // writes its own number to the same field.
    EXPECT_EQ(SessionManager::Of(world().engine()).CurrentLevel, 1);
    EXPECT_EQ(PictureOf("Canvas/GameModes/ChallengeMode"), "ChallengeModeSelected");
    ASSERT_TRUE(Click("Canvas/GameModes/FreeMode"));
    EXPECT_EQ(SessionManager::Of(world().engine()).CurrentLevel, 0);
    EXPECT_EQ(PictureOf("Canvas/GameModes/FreeMode"), "FreeModeSelected");
    // Choosing one mode has to put the other's plain picture back.
    EXPECT_EQ(PictureOf("Canvas/GameModes/ChallengeMode"), "ChallengeMode");

    ASSERT_TRUE(Click("Canvas/GameModes/NextBtn"));
    EXPECT_FALSE(Active("Canvas/GameModes"));
    EXPECT_TRUE(Active("Canvas/VehicleSelection"));
}

TEST_F(MenuTest, ClearSavedPrefsErasesEverythingAtEachStart) {
    store().SetInt("CTOTALCASH", 900);
    store().SetInt("CUNLOCKEDLEVELS", 4);
    store().SetInt("Music", 1);
    // The field is reached by component position, the third on the main menu object, so adding a
    // component before it in the scene breaks this patch.
    StartGame([](Json& menu) {
        SceneObject(menu, "Canvas/MainMenu")["components"][2]["fields"]["clearSavedPrefs"] = true;
    });
    // An empty store also means that nothing run after the erasing has written a key back.
    EXPECT_TRUE(store().AllValues().empty());
}

}  // namespace
