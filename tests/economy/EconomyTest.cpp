/*
 * Builds the store scene that the economy tests share and gives them short ways to read and
 * operate it. A test may edit the scene as JSON, then calls Start, which must come before any
 * access to the world or its objects. Start makes a new world but keeps the same prefs store, so
 * calling it twice in one test acts as two runs of the game on the same saved data. Labels are
 * read and buttons clicked by their path in the scene.
 */
#include "economy/EconomyTest.h"

#include <stdexcept>

#include "busgame/GameComponents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

// Tests edit this scene by position: the wallet must stay the first object, and its
// cashBundlesManager the second component, after the AudioSource. The canvas starts inactive, so
// tests open the store before they rely on the rewards. Each slot button passes its slot number to
// functionVideo as the argument.
const char* const kStoreScene = R"({"objects": [
  {"id": "wallet", "name": "Wallet", "components": [
    {"type": "AudioSource", "fields": {"clip": "CoinSFX"}},
    {"type": "cashBundlesManager", "fields": {
      "canvasObject": {"ref": "canvas"},
      "coinRefreshSound": {"ref": "wallet", "component": "AudioSource"},
      "CASH_STR_ASSIGN": "CTOTALCASH",
      "InAppScript": {"ref": "canvas", "component": "IN_APP_GameCont"}}}],
   "children": [
    {"id": "canvas", "name": "StoreCanvas", "active": false, "components": [
      {"type": "IN_APP_GameCont", "fields": {
        "panelMain": {"ref": "panel"}, "panelConfirmation": {"ref": "confirmation"},
        "blackOut": {"ref": "blackout"}, "confirmCash": {"ref": "confirmText", "component": "Text"}}},
      {"type": "rewardsByVideos", "fields": {
        "buttons": [{"ref": "claim", "component": "Button"}, {"ref": "slot1", "component": "Button"}],
        "texts_": [{"ref": "claimLabel", "component": "Text"},
                   {"ref": "slot1Label", "component": "Text"}]}}],
     "children": [
      {"id": "panel", "name": "StorePanel", "active": false, "children": [
        {"id": "claim", "name": "ClaimBtn", "components": [{"type": "Button", "fields": {"onClick": [
          {"target": {"ref": "canvas", "component": "rewardsByVideos"}, "method": "functionVideo",
           "argument": 0}]}}],
         "children": [{"id": "claimLabel", "name": "Label", "components": [{"type": "Text"}]}]},
        {"id": "slot1", "name": "Slot1Btn", "components": [{"type": "Button", "fields": {"onClick": [
          {"target": {"ref": "canvas", "component": "rewardsByVideos"}, "method": "functionVideo",
           "argument": 1}]}}],
         "children": [{"id": "slot1Label", "name": "Label", "components": [{"type": "Text"}]}]},
        {"name": "StoreVideoBtn", "components": [{"type": "Button", "fields": {"onClick": [
          {"target": {"ref": "canvas", "component": "IN_APP_GameCont"}, "method": "watchVideo"}]}}]},
        {"name": "CloseBtn", "components": [{"type": "Button", "fields": {"onClick": [
          {"target": {"ref": "wallet", "component": "cashBundlesManager"},
           "method": "hideCashBundle"}]}}]}]},
      {"id": "blackout", "name": "BlackOut"},
      {"id": "confirmation", "name": "Confirmation", "active": false, "children": [
        {"id": "confirmText", "name": "Text", "components": [{"type": "Text"}]}]}]}]},
  {"id": "display", "name": "Display", "components": [
    {"type": "Text"},
    {"type": "cashPlusButton", "fields": {"cashText": {"ref": "display", "component": "Text"}}}],
   "children": [
    {"name": "StoreBtn", "components": [{"type": "Button", "fields": {"onClick": [
      {"target": {"ref": "display", "component": "cashPlusButton"}, "method": "zCashBundles"}]}}]}]},
  {"id": "display2", "name": "Display2", "components": [
    {"type": "Text"},
    {"type": "cashPlusButton", "fields": {"cashText": {"ref": "display2", "component": "Text"}}}]}
]})";

// A scene with a second wallet.
const char* const kOtherScene = R"({"objects": [{"name": "Duplicate", "components": [
  {"type": "cashBundlesManager", "fields": {"CASH_STR_ASSIGN": "Elsewhere"}}]}]})";

}  // namespace

void EconomyTest::SetUp() {
    RegisterGameComponents();
}

EconomyTest::Json EconomyTest::StoreScene() {
    return Json::parse(kStoreScene);
}

void EconomyTest::Start(const Json& scene) {
    // Without this reset, the assignment below would build the new engine while the old one was
    // still alive, because the right-hand side is evaluated first.
    world_.reset();  // one engine at a time
    world_ =
        std::make_unique<testing_support::World>(std::vector<std::pair<std::string, std::string>>{
            {"Store", scene.dump()}, {"Other", kOtherScene}});
    // The store goes in before the scene loads, since displays read the saved total as they are
    // created. Values a test set before Start are therefore already visible to them.
    store_.InstallIn(world_->engine());
    world_->WriteAsset("audio/manifest.json", R"({"clips": {"CoinSFX": {"length": 0.5}}})");
    world_->Load("Store");
}

std::string EconomyTest::TextOf(const std::string& path) {
    return Object(path).GetComponent<engine::Text>()->text();
}

void EconomyTest::Click(const std::string& path) {
    // A click that does not count throws, so the test stops at the button instead of failing later
    // on some unrelated expectation.
    if (!Object(path).GetComponent<engine::Button>()->Click())
        throw std::runtime_error("the click on " + path + " did not count");
}

std::vector<std::string> EconomyTest::Shown(const std::string& path, double seconds) {
    std::vector<std::string> shown{TextOf(path)};
    // The small margin absorbs rounding in the summed frame times, which could otherwise leave the
    // clock just short of the end and run one frame too many.
    const double until = world_->clock().Now() + seconds - 1e-9;
    while (world_->clock().Now() < until) {
        world_->Frames(1);
        // Only a change from the last recorded text is added, so a text that returns later is
        // listed again. One replaced within the same frame is never seen.
        if (TextOf(path) != shown.back())
            shown.push_back(TextOf(path));
    }
    return shown;
}
