// Cross promotion against nginx: the shipped server content, server answers that switch it off,
// hostile pictures and identifiers, and the three displays of the game's first scene.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/ads/BannerView.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/res/Assets.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "sdk/crosspromo/CrossPromotionServerController.h"
#include "support/ContentServer.h"
#include "support/CrossPromoWorld.h"
#include "support/LoopbackPort.h"
#include "support/Pictures.h"
#include "support/SdkServer.h"

namespace {

using sdktest::ContentServer;
using sdktest::CrossPromoWorld;
using sdktest::SdkScene;
using sdktest::SdkServer;
using sdktest::Serve;
using sdktest::ServerFor;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using namespace testing_support;

// Store address without its id. A package name is appended to form the url that Packages checks on
// an app's details and that the click tests expect to be opened.
const std::string kStore = "https://play.google.com/store/apps/details?id=";
// Tag between the level word and the message in a downloader line. Expected lines are built as
// "info " or "error ", then this, then the text.
const std::string kDownloader = "CrossPromotionServerController: ";

// Reduces a list of loaded apps to its package names in order, and checks on the way that each
// entry's store url and icon name belong to its package. The checks are EXPECTs, so a mismatch
// fails the test but the full list is still returned for the caller to compare. The icon is
// dereferenced without a check, so the list must come from apps whose picture was loaded.
std::vector<std::string> Packages(const std::vector<AppDetails>& apps) {
    std::vector<std::string> packages;
    for (const AppDetails& app : apps) {
        EXPECT_EQ(app.url, kStore + app.packageName);
        EXPECT_EQ(app.icon->name, app.packageName);
        packages.push_back(app.packageName);
    }
    return packages;
}

// The lines that contain any of `parts`.
std::vector<std::string> Containing(const std::vector<std::string>& lines,
                                    const std::vector<std::string>& parts) {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        for (const std::string& part : parts) {
            if (line.find(part) != std::string::npos) {
                found.push_back(line);
                // Without the break, a line that matches two parts would be returned twice and
                // upset the exact lists. Lines keep their logged order, so callers can check the
                // sequence as well as the text.
                break;
            }
        }
    }
    return found;
}

// A listener of one of the interstitial's events for the life of the test.
class Listening {
  public:
    // Adds a callback that appends "<name> <type>" to `heard`, for example "closed video". The
    // event and the vector are held by reference, so both must be declared before this object and
    // outlive it; the name is copied into the callback.
    Listening(CrossPromoInterstitial::AdEvent& event, std::string name,
              std::vector<std::string>& heard)
        : event_(event), id_(event.Add([&heard, name](const std::string& type) {
              heard.push_back(name + " " + type);
          })) {}
    ~Listening() { event_.Remove(id_); }
    // A copy would remove the same listener id a second time when it is destroyed, so copying is
    // ruled out.
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

  private:
    CrossPromoInterstitial::AdEvent& event_;
    CrossPromoInterstitial::AdEvent::Id id_;
};

// Unscaled seconds until `value` changes, frame by frame (at most a minute).
double SecondsUntilChange(CrossPromoWorld& cp, const std::function<std::string()>& value) {
    // The starting value is taken before a frame runs, so a caller that is not yet in step with
    // the rotation measures only the rest of the current interval.
    const std::string before = value();
    const double start = cp.world().clock().Now();
    // The limit of 3600 frames is a minute at 60 frames a second. Reaching it also ends the loop
    // and returns the time passed, so a caller that needs to know that the value really changed
    // must compare it afterwards. The result is exact only to one frame, about 0.017 s, which is
    // why the tests allow 0.02.
    for (int frame = 0; frame < 3600 && value() == before; ++frame)
        cp.world().Frames(1);
    return cp.world().clock().Now() - start;
}

// Three identifiers but two apps: com.lumo.busmissions is the game itself and is not offered. The
// interstitial's limit with this document is therefore 2 x 2 = 4 closes.
const std::string kTwoApps =
    R"({"Group1": ["com.lumo.busmissions", "com.lumo.taxidriver", "com.lumo.truckcargo"]})";

// Finds the close control by its child name under the interstitial panel. The result of the
// look-up is dereferenced at once, so the scene must hold a child of that name with a Button on
// it.
engine::Button& CloseButton(CrossPromoInterstitial& interstitial) {
    return *interstitial._interstitialPanel->transform()
                .Find("CloseButton")
                ->gameObject()
                .GetComponent<engine::Button>();
}

// Runs one full download against the shipped server content and follows it from the downloader's
// lines, through the one loaded event per kind, to the state of the three displays. One missing
// icon must cost its app the icon only, not its interstitial or banner.
TEST(CrossPromotionTest, ServerContentFillsEachKindWithoutTheGameOrAFailedPicture) {
    CrossPromoWorld cp(SdkServer::Get().Url(""));
    cp.LoadAndDownload();

    // The group lists the game first: it is never requested. The third app has no icon. All
    // three are asked for at once.
    const std::vector<std::string> lines = cp.DownloaderLines();
    EXPECT_THAT(lines, Not(Contains(HasSubstr("com.lumo.busmissions"))));
    // The order is the point here: three start lines come before the first result, which shows
    // that the requests do not wait for one another. A sequential download would put the 404 of
    // the middle app before the start line of the last.
    EXPECT_THAT(
        Containing(lines, {"icon Loading", "Icon Error"}),
        ElementsAre(
            "info " + kDownloader + "icon Loading start For Package .... com.lumo.taxidriver",
            "info " + kDownloader + "icon Loading start For Package .... com.lumo.tractorfarm",
            "info " + kDownloader + "icon Loading start For Package .... com.lumo.truckcargo",
            "info " + kDownloader + "Load Cross Promo Icon Error: HTTP/1.1 404 Not Found"));
    EXPECT_THAT(cp.DisplayLines(), testing::UnorderedElementsAre(
                                       "info CrossPromoClientController: onCrossPromoIconLoaded",
                                       "info CrossPromoBanner: onCrossPromoBannerLoaded",
                                       "info CrossPromoInterstitial: "
                                       "CrossPromotionServerController__onInterstitialLoaded()"));

    CrossPromoInterstitial& interstitial = cp.interstitial();
    EXPECT_TRUE(interstitial.isLoaded());
    // com.lumo.tractorfarm is present although its icon failed, because the lists are kept per
    // kind. Three interstitials also give the limit checked next: 2 x 3 = 6.
    EXPECT_THAT(Packages(interstitial._crossPromoAppsData),
                ElementsAre("com.lumo.taxidriver", "com.lumo.tractorfarm", "com.lumo.truckcargo"));
    EXPECT_EQ(interstitial.maxCount, 6);
    EXPECT_EQ(interstitial.currentPackage, "com.lumo.taxidriver");
    EXPECT_EQ(CrossPromoWorld::Shown(interstitial._adImage.Get()), "com.lumo.taxidriver");
    EXPECT_EQ(interstitial._adImage->sprite()->width(), 1280);
    EXPECT_EQ(interstitial._adImage->sprite()->height(), 720);

    // Both rotations have started, but nothing is seen before the game shows it.
    EXPECT_EQ(cp.IconShown(), "com.lumo.taxidriver");
    EXPECT_EQ(cp.BannerShown(), "com.lumo.taxidriver");
    // The panel is active but at scale 0, so loading has switched it on while the game alone
    // decides when it becomes visible.
    EXPECT_TRUE(cp.IconPanelActive());
    EXPECT_EQ(cp.IconPanelScale(), 0);
    EXPECT_EQ(cp.banner()._CrossPromoPannel->GetComponent<engine::RectTransform>()->localScale().x,
              0);
}

// Each rotation moves on every 5 seconds of real time, also while the game is paused, and the
// icon rotation skips the app without an icon.
TEST(CrossPromotionTest, IconsAndBannersRotateEveryFiveSecondsOfRealTime) {
    CrossPromoWorld cp(SdkServer::Get().Url(""));
    cp.LoadAndDownload();
    // Stops scaled time only after the download has finished. The intervals are measured on the
    // world's clock, which goes on, so a rotation driven by scaled time would never change and
    // would run into the one-minute limit.
    cp.world().engine().time().SetTimeScale(0);

    SecondsUntilChange(cp, [&cp] { return cp.IconShown(); });  // in step with the rotation
    // The list has com.lumo.tractorfarm between the two, but it has no icon, so the step goes from
    // com.lumo.taxidriver straight to com.lumo.truckcargo and the next one wraps round to the
    // start.
    EXPECT_EQ(cp.IconShown(), "com.lumo.truckcargo");
    EXPECT_NEAR(SecondsUntilChange(cp, [&cp] { return cp.IconShown(); }), 5.0, 0.02);
    EXPECT_EQ(cp.IconShown(), "com.lumo.taxidriver");
    EXPECT_EQ(cp.icons().currentURL, kStore + "com.lumo.taxidriver");

    const std::vector<std::string> banners = {"com.lumo.taxidriver", "com.lumo.tractorfarm",
                                              "com.lumo.truckcargo"};
    // The banners went on rotating while the icons were being timed, so this waits for their next
    // change before any full interval is measured.
    SecondsUntilChange(cp, [&cp] { return cp.BannerShown(); });
    // Three steps go once round the three banners, so the wrap from the last to the first is
    // covered wherever the loop begins.
    for (int i = 0; i < 3; ++i) {
        // The current position is looked up, since the time spent on the icons leaves the starting
        // banner open. The assertion after it must come before `shown + 1`, which is not valid on
        // the end iterator.
        const auto shown = std::find(banners.begin(), banners.end(), cp.BannerShown());
        ASSERT_NE(shown, banners.end());
        const std::string next = shown + 1 == banners.end() ? banners.front() : *(shown + 1);
        EXPECT_NEAR(SecondsUntilChange(cp, [&cp] { return cp.BannerShown(); }), 5.0, 0.02);
        EXPECT_EQ(cp.BannerShown(), next);
    }
}

// Follows the icon panel through show, hide and show for different screens, then clicks the icon
// and the banner. The steps build on each other: the layout left by GamePlay is what the screens
// without a model are later compared with.
TEST(CrossPromotionTest, ShowIconsLaysThePanelOutPerScreenAndClicksOpenTheStore) {
    CrossPromoWorld cp(SdkServer::Get().Url(""));
    cp.LoadAndDownload();
    CrossPromoClientController& icons = cp.icons();
    engine::RectTransform& panel = *icons._CrossPromoPannel->GetComponent<engine::RectTransform>();
    engine::GameObject& hide = *icons._hideButton;

    icons.ShowIcons(ScreeName::Loading);  // the shipped layout: no hide control on loading
    EXPECT_FALSE(hide.activeSelf());
    EXPECT_EQ(panel.anchoredPosition(), (engine::Vector2{0, -190}));
    EXPECT_EQ(panel.sizeDelta(), (engine::Vector2{200, 200}));
    EXPECT_EQ(cp.IconPanelScale(), 1);
    icons.HideIcons();
    EXPECT_EQ(cp.IconPanelScale(), 0);
    // GamePlay has a layout of its own, so both the hide control and the position must differ from
    // what Loading left behind. A ShowIcons that only restored the scale would fail here.
    icons.ShowIcons(ScreeName::GamePlay);
    EXPECT_TRUE(hide.activeSelf());
    EXPECT_EQ(panel.anchoredPosition(), (engine::Vector2{560, 170}));

    // A screen without a model, in the enumeration or not, changes only the scale.
    icons._crossPromoModel.resize(2);
    // GamePlay had a model until the list was cut to two, while 7 and -1 are cast from plain
    // numbers. They try an index past the end and one before the start, neither of which may be
    // used to read the list.
    for (const ScreeName screen :
         {ScreeName::GamePlay, static_cast<ScreeName>(7), static_cast<ScreeName>(-1)}) {
        // Hiding first puts the scale back to 0, so the 1 expected below can only come from the
        // ShowIcons call that follows. The position and size must still be those of the earlier
        // GamePlay layout.
        icons.HideIcons();
        icons.ShowIcons(screen);
        EXPECT_EQ(cp.IconPanelScale(), 1);
        EXPECT_TRUE(hide.activeSelf());
        EXPECT_EQ(panel.anchoredPosition(), (engine::Vector2{560, 170}));
        EXPECT_EQ(panel.sizeDelta(), (engine::Vector2{120, 120}));
    }

    ASSERT_TRUE(icons._crossPromoBtn->Click());
    // A banner at scale 0 cannot be touched: it is shown first.
    EXPECT_FALSE(cp.banner()._crossPromoBtn->Click());
    cp.banner().ShowCrossPromoBanner();
    ASSERT_TRUE(cp.banner()._crossPromoBtn->Click());
    // Exactly two addresses: one from the icon and one from the banner's second click. The refused
    // click on the hidden banner must add nothing. No frames are run between the clicks, so both
    // displays are still on their first app.
    EXPECT_THAT(cp.OpenedUrls(),
                ElementsAre(kStore + "com.lumo.taxidriver", kStore + "com.lumo.taxidriver"));
    // A superset check, because other analytics calls may be recorded in the same run; only the
    // two click events matter here.
    EXPECT_THAT(cp.sdk().AnalyticsCalls(),
                testing::IsSupersetOf({"firebase cp_icon_clk_com.lumo.taxidriver",
                                       "firebase cp_banner_clk_com.lumo.taxidriver"}));
    EXPECT_EQ(cp.banner()._CrossPromoPannel->GetComponent<engine::RectTransform>()->localScale().x,
              1);
}

// The player's hide control switches the panel off until the scene's control brings it back;
// meanwhile the rotation goes on without switching it on.
TEST(CrossPromotionTest, HiddenIconStaysOffWhileTheRotationGoesOn) {
    CrossPromoWorld cp(SdkServer::Get().Url(""));
    cp.LoadAndDownload();
    cp.icons().ShowIcons(ScreeName::MainMenu);
    ASSERT_TRUE(cp.icons()._hideButton->GetComponent<engine::Button>()->Click());
    EXPECT_TRUE(cp.icons().HideFlag);
    EXPECT_FALSE(cp.IconPanelActive());

    // The shown app is remembered so that the check after the wait proves a real change.
    // SecondsUntilChange also returns when its limit runs out, and then the panel staying off
    // would prove nothing about the rotation.
    const std::string before = cp.IconShown();
    SecondsUntilChange(cp, [&cp] { return cp.IconShown(); });
    EXPECT_NE(cp.IconShown(), before);
    EXPECT_FALSE(cp.IconPanelActive());
    cp.icons().ShowIconsAfterHiddenInterval();
    EXPECT_TRUE(cp.IconPanelActive());
}

// Each case serves a valid set of pictures for com.lumo.taxidriver, so the group, the switch or
// the document is the only reason why nothing may appear.
TEST(CrossPromotionTest, AnswersThatSwitchCrossPromotionOff) {
    const std::string document = R"({"Group1": ["com.lumo.taxidriver"]})";
    // One server answer and what it must leave behind. `lines` is the complete list of downloader
    // lines, and `engineErrors` the error lines that do not come from LumoLogsManager; an empty
    // list means that none may be written.
    struct Case {
        const char* name;
        std::string group;
        std::string enabled;
        std::string document;
        std::vector<std::string> lines;
        std::vector<std::string> engineErrors;
    };
    const Case cases[] = {
        {"a group the document does not list", "Group3", "1", document, {}, {}},
        {"an answer without Group",
         "unknown",
         "1",
         document,
         {"error " + kDownloader + "Package name missmatch"},
         {}},
        {"a lower-case group",
         "group1",
         "1",
         document,
         {"error " + kDownloader + "Package name missmatch"},
         {}},
        {"a switch answer with a trailing space",
         "Group1",
         "\"1 \"",
         document,
         {"info " + kDownloader + "Cross Promotion Is Disabled From Server Side"},
         {}},
        {"the switch off",
         "Group1",
         "0",
         document,
         {"info " + kDownloader + "Cross Promotion Is Disabled From Server Side"},
         {}},
        {"no group document", "Group1", "1", "", {}, {"HTTP/1.1 404 Not Found"}},
        {"an unparseable document", "Group1", "1", "{\"Group1\": [", {}, {}},
        {"a group that is not a list",
         "Group1",
         "1",
         R"({"Group1": "com.lumo.taxidriver"})",
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server and a new world for each case, so that no answer, picture or log line
        // carries over from the case before.
        const auto server = ServerFor(c.group, c.enabled);
        Serve(*server, c.document, {"com.lumo.taxidriver"});
        CrossPromoWorld cp(server->Url(""));
        cp.LoadAndDownload();
        // Compared as a whole, so a single "Loading start" line would fail the case. This is how
        // the test shows that no picture was requested, beyond nothing being displayed.
        EXPECT_EQ(cp.DownloaderLines(), c.lines);
        EXPECT_THAT(cp.DisplayLines(), IsEmpty());
        EXPECT_FALSE(cp.interstitial().isLoaded());
        EXPECT_FALSE(cp.IconPanelActive());
        std::vector<std::string> errors;
        for (const auto& line : cp.world().log().Lines()) {
            // Error lines that begin with LumoLogsManager are left out. What remains is logged
            // elsewhere, such as the 404 for the document that is not served.
            if (line.level == engine::LogLevel::Error && !line.text.starts_with("LumoLogsManager"))
                errors.push_back(line.text);
        }
        EXPECT_EQ(errors, c.engineErrors);
    }
}

// Both cases use a port that refuses connections and differ in the domain. With "NONE" the only
// line asks for a domain and no connection error follows, so no request was tried; with a real
// choice the same port gives "Failed to connect".
TEST(CrossPromotionTest, NoDomainOrAFailedGroupQueryMeansNoCrossPromotion) {
    const sdktest::LoopbackPort refused = sdktest::LoopbackPort::Refusing();
    struct Case {
        std::string domain;
        std::string expected;
    };
    for (const Case& c : {Case{"NONE", "error " + kDownloader +
                                           "Dear Developer Select Domain Name For Cross "
                                           "Promotion"},
                          Case{"NORVEL_DOT_COM", "error " + kDownloader + "Failed to connect"}}) {
        SCOPED_TRACE(c.domain);
        CrossPromoWorld cp(refused.Url(""), SdkScene{.domain = c.domain});
        cp.LoadAndDownload();
        EXPECT_THAT(cp.DownloaderLines(), ElementsAre(StartsWith(c.expected)));
        EXPECT_FALSE(cp.interstitial().isLoaded());
    }
}

// Identifiers that are not package names never reach a request, and pictures that are hostile,
// cut short or of the wrong format leave their app out of that kind's list only.
TEST(CrossPromotionTest, HostileIdentifiersAndPicturesAreLeftOut) {
    const auto server = ServerFor("Group1", "1");
    // Mixes the game itself, three texts that are not package names, a number and three good
    // packages. Pictures are served for the good ones first, and some are then overwritten with
    // bad files.
    Serve(*server,
          R"({"Group1": ["com.lumo.busmissions", "../x", "a b", "a?b", 7, "com.lumo.taxidriver",
                         "com.lumo.truckcargo", "com.lumo.tractorfarm"]})",
          {"com.lumo.taxidriver", "com.lumo.truckcargo", "com.lumo.tractorfarm"});
    // The header claims 40000 x 40000 pixels, so the refusal has to come from the declared size.
    // The other two icons fail differently: one is cut short, and one is a JPEG served under a
    // .png name.
    server->Write("CrossPromotion/Icons/com.lumo.taxidriver.png",
                  AsText(PngDeclaring(TaxiIcon(), 40000, 40000)));
    server->Write("CrossPromotion/Icons/com.lumo.truckcargo.png",
                  AsText(Truncated(ServerPicture("Icons/com.lumo.truckcargo.png"))));
    server->Write("CrossPromotion/Icons/com.lumo.tractorfarm.png", AsText(TaxiInterstitial()));
    server->Write("CrossPromotion/Interstitials/com.lumo.truckcargo.jpg",
                  AsText(JpegDeclaring(TaxiInterstitial(), 40000, 40000)));
    CrossPromoWorld cp(server->Url(""));
    cp.LoadAndDownload();

    const std::vector<std::string> lines = cp.DownloaderLines();
    // Skipped entries are reported in document order. The number 7 has no text to quote, so it is
    // named by its index counted from 0: com.lumo.busmissions is 0, the three bad texts are 1 to
    // 3, and 7 is element 4.
    EXPECT_THAT(Containing(lines, {"Skipped"}),
                ElementsAre("error " + kDownloader +
                                R"(Skipped package identifier "../x" of group "Group1": not an )"
                                "Android package name",
                            "error " + kDownloader +
                                R"(Skipped package identifier "a b" of group "Group1": not an )"
                                "Android package name",
                            "error " + kDownloader +
                                R"(Skipped package identifier "a?b" of group "Group1": not an )"
                                "Android package name",
                            "error " + kDownloader +
                                R"(Skipped element 4 of group "Group1": )"
                                "not a text"));
    // Three accepted packages times three kinds give 9 requests. A tenth would mean that the game
    // or a skipped identifier had been asked for.
    EXPECT_THAT(Containing(lines, {"Loading start"}), testing::SizeIs(9));
    // The cut-off icon must fail for a reason other than its size, hence the check that "pixels"
    // does not occur in its line. The rest of that message is left open.
    EXPECT_THAT(
        Containing(lines, {"Error:"}),
        ElementsAre(
            "info " + kDownloader +
                "Load Cross Promo Icon Error: com.lumo.taxidriver: PNG picture: 40000 x 40000 "
                "pixels is not within 1 x 1 to 512 x 512",
            AllOf(StartsWith("info " + kDownloader +
                             "Load Cross Promo Icon Error: com.lumo.truckcargo: PNG picture: "),
                  Not(HasSubstr("pixels"))),
            "info " + kDownloader +
                "Load Cross Promo Icon Error: com.lumo.tractorfarm: PNG picture: not a PNG file"));
    EXPECT_THAT(Containing(lines, {"LoadInterstitials: "}),
                ElementsAre("info " + kDownloader +
                            "LoadInterstitials: com.lumo.truckcargo: JPEG picture: 40000 x 40000 "
                            "pixels is not within 1 x 1 to 1920 x 1080"));

    // No icon succeeded: the icon stays hidden, the interstitial rotates the other two.
    EXPECT_THAT(cp.DisplayLines(), Not(Contains(HasSubstr("onCrossPromoIconLoaded"))));
    EXPECT_FALSE(cp.IconPanelActive());
    // Only com.lumo.truckcargo had a bad interstitial. The other two lost their icons and still
    // appear here, which shows that a failure in one kind does not spread to another.
    EXPECT_THAT(Packages(cp.interstitial()._crossPromoAppsData),
                ElementsAre("com.lumo.taxidriver", "com.lumo.tractorfarm"));
    EXPECT_EQ(cp.BannerShown(), "com.lumo.taxidriver");
}

// Each kind's pictures are capped by the slot that shows them, in pixels and in bytes; a picture
// over its cap is left out of that kind's list only, with a line naming its package and the cap.
TEST(CrossPromotionTest, PicturesOverTheirKindsCapAreLeftOut) {
    const auto server = ServerFor("Group1", "1");
    const std::vector<std::string> packages = {"com.lumo.taxidriver", "com.lumo.tractorfarm",
                                               "com.lumo.truckcargo"};
    Serve(*server,
          R"({"Group1": ["com.lumo.taxidriver", "com.lumo.tractorfarm", )"
          R"("com.lumo.truckcargo"]})",
          packages);
    const PictureBytes banner = ServerPicture("Banner/com.lumo.taxidriver.jpg");
    // The oversized pictures are one pixel over in one direction only: 513 x 512 against 512 x 512
    // here, then 1280 x 201 and 1281 x 200 against 1280 x 200 for banners. Width and height are
    // thus tested separately and at the exact limit.
    server->Write("CrossPromotion/Icons/com.lumo.taxidriver.png",
                  AsText(PngDeclaring(TaxiIcon(), 513, 512)));
    server->Write("CrossPromotion/Banner/com.lumo.taxidriver.jpg",
                  AsText(JpegDeclaring(banner, 1280, 201)));
    server->Write("CrossPromotion/Interstitials/com.lumo.taxidriver.jpg",
                  AsText(JpegDeclaring(TaxiInterstitial(), 1920, 1081)));
    PictureBytes overByteCap = PlainPng(512, 512);
    // The picture is 512 x 512, which is allowed, and its file is brought to 1048577 bytes, one
    // more than the 1048576 permitted. Only the byte limit can refuse it, and the expected line
    // shows that this happens on the response body, not in the PNG check.
    overByteCap.resize(1024 * 1024 + 1);
    server->Write("CrossPromotion/Icons/com.lumo.tractorfarm.png", AsText(overByteCap));
    server->Write("CrossPromotion/Banner/com.lumo.tractorfarm.jpg",
                  AsText(JpegDeclaring(banner, 1281, 200)));
    CrossPromoWorld cp(server->Url(""));
    cp.LoadAndDownload();

    EXPECT_THAT(
        Containing(cp.DownloaderLines(), {"Error: ", "LoadInterstitials: "}),
        testing::UnorderedElementsAre(
            "info " + kDownloader +
                "Load Cross Promo Icon Error: com.lumo.taxidriver: PNG picture: 513 x 512 pixels "
                "is not within 1 x 1 to 512 x 512",
            "info " + kDownloader +
                "Load Cross Promo Icon Error: response body larger than the limit of 1048576 "
                "bytes",
            "info " + kDownloader +
                "Load Cross Promo Banner Error: com.lumo.taxidriver: JPEG picture: 1280 x 201 "
                "pixels is not within 1 x 1 to 1280 x 200",
            "info " + kDownloader +
                "Load Cross Promo Banner Error: com.lumo.tractorfarm: JPEG picture: 1281 x 200 "
                "pixels is not within 1 x 1 to 1280 x 200",
            "info " + kDownloader +
                "LoadInterstitials: com.lumo.taxidriver: JPEG picture: 1920 x 1081 pixels is not "
                "within 1 x 1 to 1920 x 1080"));
    // Both com.lumo.taxidriver and com.lumo.tractorfarm are over a cap for icons and for banners,
    // so com.lumo.truckcargo is the only one left to show. The interstitials lose
    // com.lumo.taxidriver alone.
    EXPECT_EQ(cp.IconShown(), "com.lumo.truckcargo");
    EXPECT_EQ(cp.BannerShown(), "com.lumo.truckcargo");
    EXPECT_THAT(Packages(cp.interstitial()._crossPromoAppsData),
                ElementsAre("com.lumo.tractorfarm", "com.lumo.truckcargo"));
}

// However many apps a group lists, the decoded pictures held at once stay within 64 MiB: once
// they are full the next picture is refused before its pixels exist.
TEST(CrossPromotionTest, PicturesTogetherHoldAtMostTheirCap) {
    // 66 icons of 512 x 512 (1 MiB of pixels each); the other kinds are not served.
    std::vector<std::string> packages;
    // Gives com.lumo.app100 to com.lumo.app165, two more than the 64 that fit.
    for (int i = 0; i < 66; ++i)
        packages.push_back("com.lumo.app" + std::to_string(100 + i));
    nlohmann::json document;
    document["Group1"] = packages;
    const auto server = ServerFor("Group1", "1");
    // No pictures are served through this call, so banners and interstitials fail to load and take
    // no share of the total. The icons written below are the only pictures held.
    Serve(*server, document.dump(), {});
    const std::string icon = AsText(PlainPng(512, 512));
    for (const std::string& package : packages)
        server->Write("CrossPromotion/Icons/" + package + ".png", icon);
    CrossPromoWorld cp(server->Url(""));
    std::vector<std::string> held;
    CrossPromotionServerController::AppsLoaded& iconsLoaded =
        CrossPromotionServerController::Events(cp.world().engine())._onCrossPromoIconLoaded;
    // Added before the download starts, since the event is raised during it. The callback writes
    // to `held` by reference, and `held` is destroyed before the world, so the listener is removed
    // once the download is over.
    const auto listener =
        iconsLoaded.Add([&held](const std::vector<AppDetails>& apps) { held = Packages(apps); });
    cp.LoadAndDownload();
    iconsLoaded.Remove(listener);

    // Each icon takes 512 x 512 x 4 = 1048576 bytes, and 64 of them make exactly 67108864.
    // Reaching the cap is allowed; the 65th would go over it, so app164 and app165 are refused
    // with the same held total.
    const std::string full =
        "PNG picture: 512 x 512 pixels (1048576 bytes) would take the pictures held over their "
        "cap of 67108864 bytes (67108864 held)";
    EXPECT_THAT(
        Containing(cp.DownloaderLines(), {"Icon Error: "}),
        ElementsAre(
            "info " + kDownloader + "Load Cross Promo Icon Error: com.lumo.app164: " + full,
            "info " + kDownloader + "Load Cross Promo Icon Error: com.lumo.app165: " + full));
    // The first 64 in document order are kept: a refused picture does not push out one that is
    // already held.
    EXPECT_EQ(held, std::vector<std::string>(packages.begin(), packages.begin() + 64));
}

// With two apps the interstitial shows each in turn for four closes, by the close control or the
// install button, and then reports not loaded for the rest of the run.
TEST(CrossPromotionTest, InterstitialServesTwiceAsManyClosesAsApps) {
    const auto server = ServerFor("Group1", "1");
    Serve(*server, kTwoApps, {"com.lumo.taxidriver", "com.lumo.truckcargo"});
    CrossPromoWorld cp(server->Url(""));
    // Declared before the listeners, which write to it, so it outlives them. They in turn are set
    // up before LoadAndDownload, or the "loaded" event would be missed.
    std::vector<std::string> events;
    CrossPromoInterstitial::AdEvents& adEvents =
        CrossPromoInterstitial::Events(cp.world().engine());
    const Listening loaded(adEvents._onAdLoaded, "loaded", events);
    const Listening opening(adEvents._onAdOpening, "opening", events);
    const Listening closed(adEvents._onAdClosed, "closed", events);
    cp.LoadAndDownload();
    CrossPromoInterstitial& interstitial = cp.interstitial();
    ASSERT_TRUE(interstitial.isLoaded()) << testing::PrintToString(cp.DownloaderLines());
    EXPECT_EQ(interstitial.maxCount, 4);
    engine::GameObject& panel = *interstitial._interstitialPanel;
    engine::Button& close =
        *panel.transform().Find("CloseButton")->gameObject().GetComponent<engine::Button>();

    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(interstitial.isLoaded()) << i;
        interstitial.showInterstitial();
        EXPECT_TRUE(panel.activeSelf());
        shown.push_back(CrossPromoWorld::Shown(interstitial._adImage.Get()));
        // Even rounds use the close control and odd rounds the install button. As the apps
        // alternate too, both install clicks fall on com.lumo.truckcargo, which is why that store
        // page is expected twice and the other not at all.
        ASSERT_TRUE((i % 2 == 0 ? close : *interstitial._installButton).Click());
        EXPECT_FALSE(panel.activeSelf());
    }
    EXPECT_THAT(shown, ElementsAre("com.lumo.taxidriver", "com.lumo.truckcargo",
                                   "com.lumo.taxidriver", "com.lumo.truckcargo"));
    EXPECT_FALSE(interstitial.isLoaded());
    EXPECT_EQ(interstitial.imprCount, 4);
    // A fifth show once the limit of 4 is reached must leave the panel closed. The exact event
    // list below confirms it, as it has four openings and no more.
    interstitial.showInterstitial();
    EXPECT_FALSE(panel.activeSelf());

    EXPECT_THAT(events, ElementsAre("loaded Interstitial", "opening video", "closed video",
                                    "opening video", "closed video", "opening video",
                                    "closed video", "opening video", "closed video"));
    EXPECT_THAT(cp.OpenedUrls(),
                ElementsAre(kStore + "com.lumo.truckcargo", kStore + "com.lumo.truckcargo"));
    std::vector<std::string> crossPromoEvents;
    for (const std::string& call : cp.sdk().AnalyticsCalls()) {
        // Keeps the cross promotion events and drops the leading "firebase ", which is 9
        // characters long. The exact order then shows an impression for each show and a click only
        // after the two install rounds.
        if (call.starts_with("firebase cp_"))
            crossPromoEvents.push_back(call.substr(9));
    }
    EXPECT_THAT(
        crossPromoEvents,
        ElementsAre("cp_inter_Impr_com.lumo.taxidriver", "cp_inter_Impr_com.lumo.truckcargo",
                    "cp_inter_clk_com.lumo.truckcargo", "cp_inter_Impr_com.lumo.taxidriver",
                    "cp_inter_Impr_com.lumo.truckcargo", "cp_inter_clk_com.lumo.truckcargo"));
}

}  // namespace

namespace {

// The server's ads document puts LUMOADS first for MainMenuPlay: each show covers AdMob banner 1
// and each close gives it back (unless the game hid it meanwhile), for four closes with two apps.
TEST(CrossPromotionTest, LumoAdsFirstCoversBannerOneUntilTheInterstitialIsSpent) {
    const auto server = ServerFor("Group1", "1");
    Serve(*server, kTwoApps, {"com.lumo.taxidriver", "com.lumo.truckcargo"});
    const std::string adsDocument = "AdsMediation/com.lumo.busmissions.json";
    // Copies the shipped ads document to this server, so the order of networks is the real one
    // while the group is cut down to two apps.
    server->Write(adsDocument,
                  engine::ReadFile((SdkServer::ContentDir() / adsDocument).string()).value());
    CrossPromoWorld cp(server->Url(""));
    cp.LoadAndDownload();
    LumoAdsManager& ads = cp.sdk().ads();
    ASSERT_TRUE(ads._AllEnabled);
    // The banner has to exist and be visible before the first show, otherwise its disappearance
    // below would prove nothing. The pointer is tested first because the view may not have been
    // created yet.
    ASSERT_TRUE(cp.RunUntil([&ads] { return ads.bannerView && ads.bannerView->visible(); }));
    CrossPromoInterstitial& interstitial = cp.interstitial();
    engine::GameObject& panel = *interstitial._interstitialPanel;

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ads.ShowInterstitial(PlaceholderName::MainMenuPlay);
        EXPECT_TRUE(panel.activeSelf());
        EXPECT_TRUE(ads._isCrossInterVisible);
        EXPECT_FALSE(ads.bannerView->visible());
        // In the last round the game hides the banner while the interstitial covers it. Closing
        // must respect that, so the banner returns after rounds 0 to 2 and stays hidden after
        // round 3.
        if (i == 3)
            ads.hideBanner();
        ASSERT_TRUE(CloseButton(interstitial).Click());
        EXPECT_FALSE(ads._isCrossInterVisible);
        EXPECT_EQ(ads.bannerView->visible(), i < 3);
    }
    const std::vector<std::string> before = cp.sdk().SdkLinesOf({"LumoAdsManager"});
    ads.ShowInterstitial(PlaceholderName::MainMenuPlay);
    EXPECT_FALSE(panel.activeSelf());
    std::vector<std::string> after = cp.sdk().SdkLinesOf({"LumoAdsManager"});
    // Drops the lines that were there before the fifth show, so the messages checked next can only
    // come from that call. Earlier rounds may have logged the same "LUMOADS Found" text.
    after.erase(after.begin(), after.begin() + static_cast<long>(before.size()));
    EXPECT_THAT(after, testing::IsSupersetOf(
                           {"info LumoAdsManager: ShowInterstitial(): Adnetwork LUMOADS Found",
                            "info LumoAdsManager: LumoAd Ad not available"}));
    // Checked over the whole run: the manager hears the loaded event once, and the later closes do
    // not announce a new interstitial.
    EXPECT_THAT(Containing(cp.sdk().SdkLinesOf({"LumoAdsManager"}), {"_onAdLoaded"}),
                ElementsAre("info LumoAdsManager: _onAdLoaded: Interstitial"));
}

// An ads manager whose configuration never arrives still hears the interstitial close: it does not
// stay covered for the rest of the run.
TEST(CrossPromotionTest, ClosingTheInterstitialUncoversEvenWithoutAConfiguration) {
    const auto server = ServerFor("Group1", "1");
    Serve(*server, kTwoApps, {"com.lumo.taxidriver", "com.lumo.truckcargo"});
    // The ads document is not valid JSON, so the manager is left with the fields set in the scene
    // below. These name LUMOADS for MainMenuPlay, which is enough for the interstitial to be
    // shown.
    server->Write("AdsMediation/com.lumo.busmissions.json", "{not json");
    CrossPromoWorld cp(
        server->Url(""),
        SdkScene{.adsFields = R"({"_LumoLogs": true, "_AllEnabled": true, "_lumoAdType":
                   {"_lumoInterstitialMediation": {"_placeHolder": [
                     {"_placeholderName": "MainMenuPlay", "_adNetworkName": ["LUMOADS"]}]}}})"});
    cp.LoadAndDownload();
    LumoAdsManager& ads = cp.sdk().ads();
    // Proves the precondition: no configuration has been applied by this point. Without this check
    // the test could pass through the ordinary configured path.
    ASSERT_EQ(ads.populateCallbackCount, 0);

    ads.ShowInterstitial(PlaceholderName::MainMenuPlay);
    ASSERT_TRUE(cp.interstitial()._interstitialPanel->activeSelf());
    EXPECT_TRUE(ads._isCrossInterVisible);
    // The close must reach the manager through the interstitial's event and reset the flag that
    // the show has just set.
    ASSERT_TRUE(CloseButton(cp.interstitial()).Click());
    EXPECT_FALSE(ads._isCrossInterVisible);
}

}  // namespace
