/*
 * Checks the settings switches and the exit, rate-us and more-games panels, each by its effect on
 * the store, the trace and the application. The switches keep 1 for off and 0 for on, so a store
 * without keys means that both are on. Muted keys are stored before the start, since the menu
 * takes its pictures and its silence from them while coming up.
 */
#include "menus/MenuTest.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSteps.h"

using Strings = std::vector<std::string>;

namespace {

const std::string kSettings = "Canvas/Settings";

TEST_F(MenuTest, SettingsSwitchesStoreTheirKeysAndShowTheirPictures) {
    StartGame();
    // Fresh install: both on, and the menu music plays.
    EXPECT_EQ(PictureOf(kSettings + "/MusicBtn"), "MusicOn");
    EXPECT_EQ(PictureOf(kSettings + "/SoundBtn"), "SoundOn");
    ClearTrace();
    ASSERT_TRUE(Click("Canvas/MainMenu/SettingsBtn"));
    EXPECT_TRUE(Active(kSettings));
    EXPECT_EQ(Events(), Strings{"settings_btn_click"});
    EXPECT_EQ(Interstitials(), Strings{"SettingsBtn"});
    Run(3);  // the interstitial closes

    struct Step {
        const char* button;
        const char* key;
        int stored;
        const char* picture;
        Strings sounds;
    };
    // The steps run in order in one game, and each second press undoes the one before. Switching
    // music on starts the clip before the click is heard, so the order of the two sounds matters.
    const Step steps[] = {
        {"MusicBtn", "Music", 1, "MusicOff", {"BTNClickSFX"}},
        {"MusicBtn", "Music", 0, "MusicOn", {"music:MMMusic", "BTNClickSFX"}},
        // Muting effects silences the click that follows; unmuting makes it heard.
        {"SoundBtn", "sound", 1, "SoundOff", {}},
        {"SoundBtn", "sound", 0, "SoundOn", {"BTNClickSFX"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.button) + " " + std::to_string(s.stored));
        // Cleared before each press, so the sounds compared are those of that press alone.
        ClearTrace();
        ASSERT_TRUE(Click(kSettings + "/" + s.button));
        EXPECT_EQ(store().GetInt(s.key), s.stored);
        EXPECT_EQ(PictureOf(kSettings + "/" + s.button), s.picture);
        EXPECT_EQ(Sounds(), s.sounds);
    }
    // The switch pictures lie over the button's own.
    EXPECT_EQ(Object(kSettings + "/MusicBtn").GetComponent<engine::Image>()->sprite()->name,
              "MusicOff");
    // The last step stored 0 under "sound". Reading "Sound" still gives the default 1, so the two
    // spellings are separate keys.
    EXPECT_EQ(store().GetInt("Sound", 1), 1) << "the menu controller's key is another";
    ASSERT_TRUE(Click(kSettings + "/CloseBtn"));
    EXPECT_FALSE(Active(kSettings));
}

TEST_F(MenuTest, MutedSettingsKeepTheScenePicturesAndTheMenuSilent) {
    // Both keys have to be in the store before the start; 1 means off.
    store().SetInt("Music", 1);
    store().SetInt("sound", 1);
    StartGame();
    EXPECT_EQ(PictureOf(kSettings + "/MusicBtn"), "MusicOff");
    EXPECT_EQ(PictureOf(kSettings + "/SoundBtn"), "SoundOff");
    EXPECT_EQ(Sounds(), Strings{});
    ASSERT_TRUE(Click("Canvas/MainMenu/PlayBtn"));
    // The trace has not been cleared since the start, so this covers the menu coming up as well as
    // the Play press.
    EXPECT_EQ(Sounds(), Strings{});
}

TEST_F(MenuTest, ExitAsksForItsInterstitialAndQuitsAtOnce) {
    StartGame();
    ASSERT_TRUE(Click("Canvas/MainMenu/ExitBtn"));
    EXPECT_TRUE(Active("Canvas/Exit"));
    ASSERT_TRUE(Click("Canvas/Exit/CancelBtn"));
    EXPECT_FALSE(Active("Canvas/Exit"));
    EXPECT_FALSE(world().engine().app().QuitRequested());
    // The back key opens it too.
    world().engine().input().Press(engine::KeyCode::Escape);
    // The key press takes effect when a frame runs.
    Frames(1);
    EXPECT_TRUE(Active("Canvas/Exit"));
    ClearTrace();
    // Pressed without the frame that Click adds, so the interstitial request, the quit and the
    // closing panel must all come from the press itself.
    engine::ClickAt(world().engine(), "Canvas/Exit/OkBtn");
    EXPECT_EQ(Interstitials(), Strings{"Location1"});
    EXPECT_TRUE(world().engine().app().QuitRequested());
    EXPECT_FALSE(Active("Canvas/Exit"));
}

TEST_F(MenuTest, RateUsAndMoreGamesOpenTheirStorePages) {
    StartGame();
    ClearTrace();
    ASSERT_TRUE(Click("Canvas/MainMenu/RateUsBtn"));
    EXPECT_TRUE(Active("Canvas/RateUs"));
    ASSERT_TRUE(Click("Canvas/RateUs/NoBtn"));
    // Declining leaves the key absent instead of storing a 0.
    EXPECT_FALSE(store().HasKey("CRATEUS"));
    ASSERT_TRUE(Click("Canvas/MainMenu/RateUsBtn"));
    ASSERT_TRUE(Click("Canvas/RateUs/YesBtn"));
    EXPECT_EQ(store().GetInt("CRATEUS"), 1);
    EXPECT_FALSE(Active("Canvas/RateUs"));
    ASSERT_TRUE(Click("Canvas/MainMenu/MoreGamesBtn"));
    ASSERT_TRUE(Click("Canvas/MoreGames/NoBtn"));
    ASSERT_TRUE(Click("Canvas/MainMenu/MoreGamesBtn"));
    ASSERT_TRUE(Click("Canvas/MoreGames/YesBtn"));
    EXPECT_FALSE(Active("Canvas/MoreGames"));
    // Each panel was opened twice, declined once and accepted once, so one address per panel shows
    // that declining opens nothing.
    EXPECT_EQ(Urls(), (Strings{"market://details?id=com.lumo.busmissions",
                               "https://play.google.com/store/apps/developer?id=Lumo+Games"}));
    // The more-games event is expected once although its panel opens twice, so it isn't sent at
    // each opening.
    EXPECT_EQ(Events(), (Strings{"rateus_in_game", "rateus_no", "rateus_in_game", "rateus_yes",
                                 "moregames_btn_click"}));
    // The rate-us panel opens without a click; every other button clicks.
    EXPECT_EQ(Sounds(), Strings(6, "BTNClickSFX"));
}

}  // namespace
