/*
 * Pins the tables that turn the server's configuration texts into enums, and those enums into
 * addresses and AdMob values. Each table is a list of rows run in a loop, with the row named
 * through SCOPED_TRACE so that a failure tells which one broke. The rows after the regular ones
 * feed in unknown, misspelt or out-of-range input, since each conversion answers that with a fixed
 * fallback and raises no error. Only the domain lookup depends on an engine, whose base address
 * can be overridden; the other conversions are plain functions of their argument.
 */
#include "sdk/core/LumoUtils.h"

#include <gtest/gtest.h>

#include "support/World.h"

namespace {

TEST(LumoUtilsTest, MapsConfigurationTextsDomainsAndBannerValues) {
    testing_support::World world({{"First", std::string(R"({"objects": []})")}});

    struct DomainCase {
        DomainName domain;
        std::string url;
    };
    // These rows run before the override further down, which would replace the four built-in
    // addresses. The value 7 stands for a number outside the known domains: it gives an empty
    // address, as NONE does.
    for (const DomainCase& row : std::initializer_list<DomainCase>{
             {DomainName::NONE, ""},
             {DomainName::NORVEL_DOT_COM, "https://norvel.com/lumosdk/"},
             {DomainName::TASKEN_DOT_COM, "https://tasken.com/lumosdk/"},
             {DomainName::MIRAVO_DOT_COM, "https://miravo.com/lumosdk/"},
             {DomainName::QUELLIS_DOT_COM, "https://quellis.com/lumosdk/"},
             {static_cast<DomainName>(7), ""},
         }) {
        SCOPED_TRACE(EnumName(row.domain));
        EXPECT_EQ(LumoUtils::GetDomainStringFromEnum(world.engine(), row.domain), row.url);
    }
    // A test server replaces every named domain, never NONE.
    world.engine().app().OverrideSdkBaseUrl("http://127.0.0.1:9/");
    // The override is used as it stands and in place of the whole address: no lumosdk folder is
    // appended to it.
    EXPECT_EQ(LumoUtils::GetDomainStringFromEnum(world.engine(), DomainName::MIRAVO_DOT_COM),
              "http://127.0.0.1:9/");
    EXPECT_EQ(LumoUtils::GetDomainStringFromEnum(world.engine(), DomainName::NONE), "");

    struct NetworkCase {
        std::string text;
        AdNetworkName network;
    };
    // The match is exact and case-sensitive: Admob is known, while admob and ADMOB are not. An
    // unknown network such as Vungle gives NONE, the same answer as an empty text.
    for (const NetworkCase& row : std::initializer_list<NetworkCase>{
             {"Admob", AdNetworkName::ADMOB},
             {"Unity", AdNetworkName::UNITY},
             {"LumoAds", AdNetworkName::LUMOADS},
             {"Applovin", AdNetworkName::APPLOVIN},
             {"Facebook", AdNetworkName::FACEBOOK},
             {"IronSource", AdNetworkName::IRONSOURCE},
             {"Mopub", AdNetworkName::MOPUB},
             {"Vungle", AdNetworkName::NONE},
             {"admob", AdNetworkName::NONE},
             {"ADMOB", AdNetworkName::NONE},
             {"", AdNetworkName::NONE},
         }) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(LumoUtils::GetNetworkNameEnumFromString(row.text), row.network);
    }

    // Every placement's own name gives it back; anything else gives NONE.
    for (int value = 0; value <= 19; ++value) {
        // The round trip ties the parser to EnumName, so a placement added to one but not the
        // other fails here once the loop's upper bound covers it.
        const auto placement = static_cast<PlaceholderName>(value);
        SCOPED_TRACE(EnumName(placement));
        EXPECT_EQ(LumoUtils::GetPlaceholderNameEnumFromString(EnumName(placement)), placement);
    }
    // A literal spelling as well, because the loop takes its texts from EnumName and would not
    // notice a name misspelt the same way in both directions.
    EXPECT_EQ(LumoUtils::GetPlaceholderNameEnumFromString("LvlRetryRewarded"),
              PlaceholderName::LvlRetryRewarded);
    // Wrong case and a trailing space are both refused: the text is neither folded nor trimmed
    // before the lookup.
    for (const std::string text : {"", "NONE", "mainmenuplay", "Location5", "MainMenuPlay "}) {
        EXPECT_EQ(LumoUtils::GetPlaceholderNameEnumFromString(text), PlaceholderName::NONE) << text;
    }

    struct PositionCase {
        std::string text;
        BannerPosition position;
    };
    // The texts say Centre where the enum has plain Top and Bottom. So the text Bottom is unknown
    // and falls back to Top, the opposite edge; only BottomCentre gives BannerPosition::Bottom.
    for (const PositionCase& row : std::initializer_list<PositionCase>{
             {"TopCentre", BannerPosition::Top},
             {"TopLeft", BannerPosition::TopLeft},
             {"TopRight", BannerPosition::TopRight},
             {"BottomCentre", BannerPosition::Bottom},
             {"BottomLeft", BannerPosition::BottomLeft},
             {"BottomRight", BannerPosition::BottomRight},
             {"Center", BannerPosition::Top},
             {"Bottom", BannerPosition::Top},
             {"", BannerPosition::Top},
         }) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(LumoUtils::GetBannerPositionEnumFromString(row.text), row.position);
    }

    struct SizeCase {
        std::string text;
        BannerSize size;
    };
    // Unknown texts fall back to Banner. That is also why the lower-case banner gives the right
    // size: it is not recognised, it merely lands on the fallback. The text NONE gives Banner too,
    // and not BannerSize::NONE.
    for (const SizeCase& row : std::initializer_list<SizeCase>{
             {"Banner", BannerSize::Banner},
             {"IABBanner", BannerSize::IABBanner},
             {"Leaderboard", BannerSize::Leaderboard},
             {"MediumRectangle", BannerSize::MediumRectangle},
             {"SmartBanner", BannerSize::SmartBanner},
             {"banner", BannerSize::Banner},
             {"NONE", BannerSize::Banner},
             {"", BannerSize::Banner},
         }) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(LumoUtils::GetBannerSizeEnumFromString(row.text), row.size);
    }

    struct AdmobSizeCase {
        BannerSize size;
        // Empty when the size has no AdMob counterpart, so a caller has to check before it uses
        // the value.
        std::optional<admob::AdSize> admob;
    };
    // Fixed sizes are width by height, for example 320 by 50 for Banner. SmartBanner maps to the
    // library's own constant, and there is no default size here: NONE and the value 0 both give
    // nullopt.
    for (const AdmobSizeCase& row : std::initializer_list<AdmobSizeCase>{
             {BannerSize::Banner, admob::AdSize{320, 50}},
             {BannerSize::MediumRectangle, admob::AdSize{300, 250}},
             {BannerSize::IABBanner, admob::AdSize{468, 60}},
             {BannerSize::Leaderboard, admob::AdSize{728, 90}},
             {BannerSize::SmartBanner, admob::AdSize::SmartBanner},
             {BannerSize::NONE, std::nullopt},
             {static_cast<BannerSize>(0), std::nullopt},
         }) {
        SCOPED_TRACE(EnumName(row.size));
        EXPECT_EQ(LumoUtils::GetAdmobBannerSizeFromLumoBannerSize(row.size), row.admob);
    }

    struct AdmobPositionCase {
        BannerPosition position;
        admob::AdPosition admob;
    };
    // The fallback here is TopRight, unlike the Top of the text conversion above. The text Center
    // therefore ends at the top via BannerPosition::Top, while the enum value Center, passed
    // directly, ends at the top right.
    for (const AdmobPositionCase& row : std::initializer_list<AdmobPositionCase>{
             {BannerPosition::Top, admob::AdPosition::Top},
             {BannerPosition::Bottom, admob::AdPosition::Bottom},
             {BannerPosition::TopLeft, admob::AdPosition::TopLeft},
             {BannerPosition::TopRight, admob::AdPosition::TopRight},
             {BannerPosition::BottomLeft, admob::AdPosition::BottomLeft},
             {BannerPosition::BottomRight, admob::AdPosition::BottomRight},
             {BannerPosition::Center, admob::AdPosition::TopRight},
             {BannerPosition::NONE, admob::AdPosition::TopRight},
             {static_cast<BannerPosition>(42), admob::AdPosition::TopRight},
         }) {
        SCOPED_TRACE(EnumName(row.position));
        EXPECT_EQ(LumoUtils::GetAdmobBannerPosFromLumoBannerPos(row.position), row.admob);
    }
}

}  // namespace
