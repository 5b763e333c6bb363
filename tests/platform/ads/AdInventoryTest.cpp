// The ad inventory: its document, the `ad` step and how settings layer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/ads/AdInventory.h"
#include "support/RunBusgame.h"
#include "support/TempDir.h"

namespace {

using ads::AdInventory;
using testing::HasSubstr;
using Json = nlohmann::ordered_json;

// Each setting is looked up on its own: for r1, fill comes from the unit, after and viewer from
// the format, and duration, set nowhere in the document, is the default of 5.
TEST(AdInventory, AUnitOverridesItsFormatWhichOverridesTheDefaults) {
    const AdInventory inventory = AdInventory::Parse(Json::parse(R"({
        "admob": {"rewarded": {"after": 2, "viewer": "skip", "units": {"r1": {"fill": false}}}}})"),
                                                     "inventory");
    const ads::AdBehaviour unit = inventory.For("admob", "rewarded", "r1");
    EXPECT_FALSE(unit.fill);
    EXPECT_EQ(unit.after, 2);
    EXPECT_EQ(unit.viewer, ads::Viewer::Skip);
    EXPECT_EQ(unit.duration, 5);
    // A unit's settings belong to the format they are written under. The same id asked for as an
    // interstitial gets the defaults alone, and these differ by format: a duration of 2 here
    // against 5 for rewarded.
    const ads::AdBehaviour other = inventory.For("admob", "interstitial", "r1");
    EXPECT_TRUE(other.fill);
    EXPECT_EQ(other.after, 0.5);
    EXPECT_EQ(other.duration, 2);
    EXPECT_EQ(other.viewer, ads::Viewer::Watch);
    EXPECT_EQ(inventory.unityDefaultPlacement(), "video");
}

// Each message starts with the name passed to Parse, then gives the dotted path down to the
// offending key, so that a mistake can be found in a long document.
TEST(AdInventory, ABadDocumentNamesTheKey) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([])", "inventory: must be an object"},
        {R"({"facebook": {}})", "inventory: facebook: unknown network"},
        {R"({"admob": {"video": {}}})", "inventory: admob.video: unknown format"},
        {R"({"admob": {"rewarded": {"viewer": "leave"}}})",
         "inventory: admob.rewarded.viewer: must be one of"},
        {R"({"unity": {"banner": {"after": -1}}})", "inventory: unity.banner.after: must be a"},
        {R"({"admob": {"interstitial": {"duration": 0}}})",
         "inventory: admob.interstitial.duration: must be a positive"},
        {R"({"admob": {"banner": {"fill": "yes"}}})", "inventory: admob.banner.fill"},
        {R"({"admob": {"banner": {"units": {"b1": {"units": {}}}}}})",
         "inventory: admob.banner.units.b1.units: unknown key"},
        {R"({"unity": {"default_placement": ""}})", "inventory: unity.default_placement"},
        {R"({"admob": {"rewarded": {"ecpm": -2}}})",
         "inventory: admob.rewarded.ecpm: must be a non-negative number of dollars"},
    };
    // ADD_FAILURE is reached only when Parse returns without throwing. It does not end the test,
    // so the remaining documents are still tried.
    for (const auto& [document, message] : cases) {
        SCOPED_TRACE(document);
        try {
            AdInventory::Parse(Json::parse(document), "inventory");
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), HasSubstr(message));
        }
    }
}

// The file goes through the limits of every JSON document of the game, and an error shows only the
// start of a value or key, however large it is.
TEST(AdInventory, AHostileFileIsRefusedWithAShortMessage) {
    // 1 << 20 is 1048576, the byte count that the messages below must report.
    const std::string big(1 << 20, 'x');
    // 6e395 is beyond the range of a double, and the 60000 brackets are balanced, so depth is
    // their only fault. A long value is shown as its opening quote and 59 letters, a long key as
    // 60 letters without a quote: 60 characters are kept either way.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"admob": {"banner": {"after": 6e395}}})",
         "not valid JSON: [json.exception.out_of_range.406] number overflow parsing '6e395'"},
        {std::string(60000, '[') + std::string(60000, ']'),
         "not valid JSON: values nested deeper than 128"},
        {R"({"admob": {"banner": {"viewer": ")" + big + R"("}}})",
         "admob.banner.viewer: must be one of watch, skip, close_early, earn_after_close, "
         "earn_twice, fail, got \"" +
             std::string(59, 'x') + "... (a text of 1048576 bytes)"},
        {R"({"admob": {"banner": {"units": {")" + big + R"(": []}}}})",
         "admob.banner.units." + std::string(60, 'x') +
             "... (a key of 1048576 bytes): must be an object, got []"},
    };
    testing_support::TempDir dir;
    const std::string path = dir.path() + "/inventory.json";
    for (const auto& [document, message] : cases) {
        // The label is cut as well, or a failure would print the whole megabyte.
        SCOPED_TRACE(document.substr(0, 60));
        dir.Write("inventory.json", document);
        try {
            AdInventory::Load(path);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            // Load puts the file's path where Parse puts the name it is given. The size limit
            // below covers the whole message, so the large text cannot slip in elsewhere in it.
            EXPECT_THAT(e.what(), HasSubstr(path + ": " + message));
            EXPECT_LT(std::string(e.what()).size(), 400u);
        }
    }
}

// Both mistakes must end the whole program with status 2 and a message on its error output. The
// first run's script is a valid one, which leaves the inventory as the thing to complain about.
TEST(AdInventory, ABadFileOrAdStepStopsTheRunNamingWhatIsWrong) {
    testing_support::TempDir dir;
    dir.Write("inventory.json", R"({"admob": {"rewarded": {"viewer": 3}}})");
    dir.Write("script.json", R"([{"step": "quit"}])");
    auto run = testing_support::RunBusgame({"--headless", "--data-dir", dir.path(), "--script",
                                            dir.path() + "/script.json", "--ad-inventory",
                                            dir.path() + "/inventory.json"});
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.err, HasSubstr("inventory.json: admob.rewarded.viewer: must be one of"));

    // This step names its network and format but gives no setting to change, and it is refused
    // although no inventory file is passed.
    dir.Write("step.json", R"([{"step": "ad", "network": "admob", "format": "rewarded"}])");
    run = testing_support::RunBusgame(
        {"--headless", "--data-dir", dir.path(), "--script", dir.path() + "/step.json"});
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.err, HasSubstr("needs at least one of"));
}

}  // namespace
