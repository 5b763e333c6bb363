/*
 * Builds the world the menu tests run in and turns its trace and log into short lists that tests
 * can compare. A start goes through Build, which makes a new world from the asset folder and
 * connects the fixture's store, and then loads the splash scene. Sounds, analytics events and
 * opened addresses are filtered from the recorded trace, while interstitials are cut out of the
 * log. ClearTrace moves the starting point of both, so a test calls it just before the action it
 * wants to check.
 */
#include "menus/MenuTest.h"

#include <filesystem>
#include <stdexcept>

#include "busgame/GameComponents.h"
#include "platform/base/Trace.h"
#include "platform/res/Assets.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSteps.h"
#include "support/SceneData.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = BUSGAME_ASSETS_DIR;

// Throws on an unreadable file, so a missing asset stops the test by name instead of reaching the
// world as empty text.
std::string Read(const fs::path& path) {
    auto text = engine::ReadFile(path.string());
    if (!text)
        throw std::runtime_error("cannot read " + path.string());
    return *text;
}

}  // namespace

void MenuTest::SetUp() {
    RegisterGameComponents();
}

// The world goes first, while the store its engine plays on still exists.
void MenuTest::TearDown() {
    world_.reset();
}

void MenuTest::Build(const std::function<void(Json&)>& patch) {
    // Parsed rather than passed on as text, so that the patch can edit it; the result is written
    // out again for the world.
    Json menu = Json::parse(Read(kAssets / "scenes/MainMenu.json"));
    if (patch)
        patch(menu);
    std::map<std::string, std::string> prefabs;
    // A prefab's key is its file name without the last extension.
    for (const auto& entry : fs::directory_iterator(kAssets / "prefabs"))
        prefabs[entry.path().stem().string()] = Read(entry.path());
    // Frees the old world before the new one is made. The assignment below would otherwise
    // construct the second while the first still lives, when a test starts the game several times.
    world_.reset();
    logMark_ = 0;
    world_ = std::make_unique<testing_support::World>(
        std::vector<std::pair<std::string, std::string>>{
            {"Splash", Read(kAssets / "scenes/Splash.json")},
            {"MainMenu", menu.dump()},
            {"Gameplay", Read(kAssets / "scenes/Gameplay.json")}},
        prefabs);
    world_->trace().SetRecording(true);
    // One store serves each world a test builds, so saved keys outlive a restart. It has to be in
    // place before a scene loads and reads them.
    store_.InstallIn(world_->engine());
    for (const char* folder : {"sprites", "audio", "resources", "materials", "textures"}) {
        // Files keep their path relative to the asset root, so the subfolders stay part of the
        // asset's name.
        for (const auto& entry : fs::recursive_directory_iterator(kAssets / folder)) {
            if (entry.is_regular_file())
                world_->WriteAsset(fs::relative(entry.path(), kAssets).string(),
                                   Read(entry.path()));
        }
    }
    world_->engine().app().OverrideSdkBaseUrl("http://127.0.0.1:9/");
}

void MenuTest::StartSplash() {
    Build({});
    logMark_ = 0;
    world_->Load("Splash");
}

void MenuTest::StartGame(const std::function<void(Json&)>& patch,
                         const std::function<void(engine::Engine&)>& beforeLoad) {
    Build(patch);
    if (beforeLoad)
        beforeLoad(world_->engine());
    world_->Load("Splash");
    // Cleared after the load but before the run, so the start of the menu scene stays in the
    // trace.
    ClearTrace();
    // Just longer than the splash's one-second wait.
    world_->Run(1.1);
    // An exception ends the calling test, where a fatal assertion in a helper would merely leave
    // the helper.
    if (world_->engine().scenes().activeScene()->name() != "MainMenu")
        throw std::runtime_error("the menu scene did not come up");
}

std::string MenuTest::TextOf(const std::string& path) {
    const auto* text = Object(path).GetComponent<engine::Text>();
    if (!text)
        throw std::runtime_error(path + " has no text");
    return text->text();
}

std::string MenuTest::PictureOf(const std::string& path) {
    const auto* image = Object(path).GetComponent<engine::Image>();
    if (!image)
        throw std::runtime_error(path + " has no image");
    return image->activeSprite() ? image->activeSprite()->name : "";
}

// Runs one frame even when the press was refused, so callers see the state after that frame. A
// test that needs the state at the press itself calls ClickAt directly.
bool MenuTest::Click(const std::string& path) {
    const bool clicked = engine::ClickAt(world_->engine(), path);
    world_->Frames(1);
    return clicked;
}

// Returns copies, so a result stays usable after ClearTrace.
std::vector<MenuTest::Json> MenuTest::Lines(const std::string& kind) const {
    std::vector<Json> lines;
    for (const Json& line : world_->trace().Recorded()) {
        if (line["kind"] == kind)
            lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> MenuTest::Events() const {
    std::vector<std::string> events;
    for (const Json& line : Lines("analytics")) {
        // Keeping one service counts an event once even when others record it too. Lines without a
        // service or an event name are skipped.
        if (line.value("service", "") == "firebase" && line.contains("event"))
            events.push_back(line["event"]);
    }
    return events;
}

std::vector<std::string> MenuTest::Sounds() const {
    std::vector<std::string> sounds;
    for (const Json& line : Lines("audio")) {
        if (line["action"] != "play")
            continue;
        // The source is told by its object path: "GTSoundManager/Music" playing MMMusic becomes
        // "music:MMMusic".
        const bool music = line["object"].get<std::string>().ends_with("/Music");
        sounds.push_back((music ? "music:" : "") + line["clip"].get<std::string>());
    }
    return sounds;
}

std::vector<std::string> MenuTest::Interstitials() const {
    const std::string prefix =
        "LumoLogsManager: LumoAdsManager: ShowInterstitial(): PlaceholderName ";
    std::vector<std::string> placements;
    const auto& lines = world_->log().Lines();
    // Starts at the mark left by ClearTrace. The placement runs from the prefix to the next space,
    // or to the end of the line when there is none.
    for (std::size_t i = logMark_; i < lines.size(); ++i) {
        const std::string& text = lines[i].text;
        if (text.starts_with(prefix))
            placements.push_back(
                text.substr(prefix.size(), text.find(' ', prefix.size()) - prefix.size()));
    }
    return placements;
}

std::vector<std::string> MenuTest::Urls() const {
    std::vector<std::string> urls;
    for (const Json& line : Lines("url"))
        urls.push_back(line["url"]);
    return urls;
}

// The trace is emptied, but the log is kept and just marked, so a direct search of the log still
// finds older lines.
void MenuTest::ClearTrace() {
    if (world_)
        world_->trace().ClearRecorded();
    logMark_ = world_ ? world_->log().Lines().size() : 0;
}

MenuTest::Json& MenuTest::SceneObject(Json& scene, const std::string& path) {
    return testing_support::SceneObject(scene, path);
}
