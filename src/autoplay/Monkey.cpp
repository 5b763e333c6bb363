/*
 * Plays a running game with random input and looks for a broken rule after each frame. Act makes
 * at most one click, key press or control change per frame, or moves on to another scene; Check
 * then returns the first rule found broken together with the recent actions. Every random choice
 * draws from `random_`, so adding, removing or reordering a draw changes what a given seed plays.
 * The log sink, the action list and the last balances outlive an engine, while StartAgain clears
 * what belonged to the old one.
 */
#include "autoplay/Monkey.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "economy/cashBundlesManager.h"
#include "level/UIManager.h"
#include "platform/base/Log.h"
#include "platform/base/NumberText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/vehiclekit/Autopilot.h"
#include "platform/vehiclekit/GameController.h"
#include "progress/Constants.h"
#include "progress/SessionManager.h"

namespace {

// Unlocking every level writes one more than there are levels.
constexpr int kHighestUnlockCounter = SessionManager::TotalLevels + 1;

// Mean seconds between the monkey's actions of each kind.
struct Pace {
    double click;
    double key;
    double drive;
};
constexpr Pace kMenuPace{0.3, 2, 2};
constexpr Pace kDrivingPace{3, 12, 0.4};
// Per call of Drive, not per second: with a drive about every 0.4 s in a level, the autopilot
// takes over after about 0.4 / 0.02 = 20 s of random driving on average.
constexpr float kAutopilotChance = 0.02f;

// Visits parents before children and siblings in order, inactive objects included. The stack is
// filled in reverse so that the first root or child is popped first; this fixed order is what lets
// the same random index pick the same button again. `visit` must not destroy objects, as the stack
// holds plain pointers.
void ForEachObject(engine::Engine& engine, const std::function<void(engine::GameObject&)>& visit) {
    std::vector<engine::GameObject*> pending = engine.scenes().Roots();
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        engine::GameObject* object = pending.back();
        pending.pop_back();
        visit(*object);
        const auto& children = object->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            pending.push_back(child->get());
    }
}

bool IsUp(const engine::Handle<engine::GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}

std::string SceneName(engine::Engine& engine) {
    engine::Scene* scene = engine.scenes().activeScene();
    return scene ? scene->name() : "(none)";
}

}  // namespace

// Remembers the first error line of the engine's guards around callbacks, routines and ad
// events ("Type.Step threw on Path: what", "an ad event handler threw: what").
class Monkey::GuardWatch : public engine::LogSink {
  public:
    // The text is kept for good once set, so each later Check reports it again, even after the
    // game was started again.
    void Write(engine::LogLevel level, std::string_view text) override {
        if (level == engine::LogLevel::Error && !first && text.find(" threw") != text.npos)
            first = std::string(text);
    }
    std::optional<std::string> first;
};

std::string Monkey::Violation::Describe() const {
    std::string text = "frame " + std::to_string(frame) + " in scene " + scene + ": " + rule;
    text += "; last actions: ";
    for (std::size_t i = 0; i < lastActions.size(); ++i)
        text += (i ? "; " : "") + lastActions[i];
    if (lastActions.empty())
        text += "none";
    return text;
}

// The log is not tied to an engine, so one sink serves for every engine the monkey plays in, until
// the destructor takes it out.
Monkey::Monkey(std::uint32_t seed) : random_(seed), guard_(std::make_shared<GuardWatch>()) {
    engine::log().AddSink(guard_);
}

Monkey::~Monkey() {
    engine::log().RemoveSink(guard_);
}

void Monkey::Did(engine::Engine& engine, std::string what) {
    // Act runs before the frame is counted, so the number is one ahead and matches the one Check
    // reads after that frame.
    actions_.push_back("frame " + std::to_string(engine.time().frameCount() + 1) + ": " +
                       std::move(what));
    if (actions_.size() > kActionsKept)
        actions_.pop_front();
}

bool Monkey::Act(engine::Engine& engine) {
    if (engine.scenes().HasPendingLoad())
        return false;
    // A scene is built while the one it replaces still exists, so the next one has another
    // address.
    if (const auto scene = reinterpret_cast<std::uintptr_t>(engine.scenes().activeScene());
        scene != scene_) {
        // A new scene restarts the clock for kSecondsPerScene. The address is kept as a number and
        // never followed, since the scene behind it may be gone.
        scene_ = scene;
        sceneSince_ = 0;
    }
    const bool running = engine.time().timeScale() != 0;
    if (running)
        sceneSince_ += engine.time().unscaledDeltaTime();
    // Only a running game is taken elsewhere: leaving a paused one is the pause panel's to do.
    if (running && sceneSince_ >= kSecondsPerScene)
        return NextScene(engine);
    const bool driving = SceneName(engine) == "Gameplay";
    const double now = engine.time().unscaledTime();
    // The autopilot goes off when its time is up, and at once when the level is left, so that it
    // doesn't carry over into a menu.
    if (engine::Autopilot::enabled(engine) && (!driving || now >= autopilotUntil_)) {
        engine::Autopilot::SetEnabled(engine, false);
        Did(engine, "autopilot off");
    }
    // Menus are tapped through quickly; a level is mostly driven, with a tap now and then.
    const Pace& pace = driving ? kDrivingPace : kMenuPace;
    // Frame time over mean interval gives the chance per frame, so the pace doesn't depend on the
    // frame rate: a 0.03 s frame in a menu clicks with probability 0.03 / 0.3 = 0.1. A key is
    // tried only when no click came up, and driving only when neither did.
    const double seconds = engine.time().unscaledDeltaTime();
    if (Chance(seconds / pace.click))
        ClickSomething(engine);
    else if (Chance(seconds / pace.key))
        PressSomething(engine);
    else if (Chance(seconds / pace.drive))
        Drive(engine);
    return false;
}

bool Monkey::Chance(double probability) {
    // A long frame can exceed the mean interval (0.6 s / 0.3 s = 2), and the distribution accepts
    // only 0 to 1.
    return std::bernoulli_distribution(std::clamp(probability, 0.0, 1.0))(random_);
}

void Monkey::ClickSomething(engine::Engine& engine) {
    std::vector<engine::Handle<engine::Button>> buttons;
    ForEachObject(engine, [&](engine::GameObject& object) {
        // Buttons that would refuse a click are left out, so the choice is among those that would
        // take one.
        if (auto* button = object.GetComponent<engine::Button>(); button && !button->ClickRefusal())
            buttons.emplace_back(button);
    });
    // With an empty list, size() - 1 would wrap round to a huge index.
    if (buttons.empty())
        return;
    engine::Button& button =
        *buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(random_)];
    // Recorded before the click, while the button surely exists and so that a click that goes
    // wrong is already in the list.
    Did(engine, "click " + button.gameObject().Path());
    button.Click();
}

void Monkey::PressSomething(engine::Engine& engine) {
    // The back key is the one key a phone has; any other is pressed now and then.
    const int last = static_cast<int>(engine::KeyCode::Alpha9);
    // Half the draws are Escape; the rest spread evenly over the codes from 0 to Alpha9, so a key
    // placed after Alpha9 is not pressed unless `last` is raised.
    const auto key =
        std::uniform_int_distribution<int>(0, 1)(random_) == 0
            ? engine::KeyCode::Escape
            : static_cast<engine::KeyCode>(std::uniform_int_distribution<int>(0, last)(random_));
    Did(engine, "key " + engine::KeyCodeName(key));
    engine.input().Press(key);
}

void Monkey::Drive(engine::Engine& engine) {
    engine::GameController* controller = engine::GameController::Instance(engine);
    // Random controls would fight the autopilot, so nothing is set while it drives.
    if (!controller || engine::Autopilot::enabled(engine))
        return;
    std::uniform_real_distribution<float> unit(0, 1);
    // Now and then the autopilot drives for a while: random driving seldom reaches a checkpoint,
    // and what comes after (parking, results, the next level) is soaked too.
    if (unit(random_) < kAutopilotChance) {
        const int seconds = std::uniform_int_distribution<int>(10, 60)(random_);
        // Unscaled time, the same clock Act compares with, so the turn also runs out while the
        // game is paused.
        autopilotUntil_ = engine.time().unscaledTime() + seconds;
        engine::Autopilot::SetEnabled(engine, true);
        Did(engine, "autopilot on for " + std::to_string(seconds) + " s");
        return;
    }
    std::uniform_real_distribution<float> either(-1, 1);
    engine::VehicleControls& controls = controller->controls();
    controls.throttle = unit(random_) < 0.8f ? unit(random_) : 0;
    controls.brake = unit(random_) < 0.2f ? unit(random_) : 0;
    controls.steering = either(random_);
    controls.handbrake = unit(random_) < 0.05f;
    // Each axis stays within 0.7, so even a diagonal walk has a length of at most about 0.99.
    controls.walk = {either(random_) * 0.7f, 0, either(random_) * 0.7f};
    Did(engine, "drive throttle " + engine::NumberText(controls.throttle) + " brake " +
                    engine::NumberText(controls.brake) + " steering " +
                    engine::NumberText(controls.steering) +
                    (controls.handbrake ? " handbrake" : ""));
}

bool Monkey::NextScene(engine::Engine& engine) {
    const auto& scenes = engine.scenes().buildList();
    // With three scenes the index runs 1, 2 and then 3 % 3 = 0, which asks for a new start. The
    // build list must not be empty.
    const std::size_t index = nextScene_ % scenes.size();
    // The game reaches its first scene only when it starts.
    if (index == 0) {
        StartAgain(engine, "start the game again");
        return true;
    }
    nextScene_ = index + 1;
    std::string what = "load scene " + scenes[index];
    // The gameplay scene plays the level the menu chose; every level is soaked, locked or not.
    if (scenes[index] == "Gameplay") {
        // Levels count from 0 here and from 1 in the recorded action. The choice must be in place
        // before the scene loads.
        SessionManager::Of(engine).CurrentLevel =
            std::uniform_int_distribution<int>(0, SessionManager::TotalLevels - 1)(random_);
        what += " level " + std::to_string(SessionManager::Of(engine).CurrentLevel + 1);
    }
    Did(engine, std::move(what));
    engine.scenes().LoadScene(static_cast<int>(index));
    return false;
}

void Monkey::GameQuit(engine::Engine& engine) {
    StartAgain(engine, "the game quit; start it again");
}

void Monkey::StartAgain(engine::Engine& engine, std::string why) {
    // Recorded first, as the frame number is read from the engine that is about to be replaced.
    Did(engine, std::move(why));
    // The scene, its time and the autopilot's were the old engine's: the new one starts afresh.
    scene_ = 0;
    sceneSince_ = 0;
    autopilotUntil_ = 0;
    // The new start plays scene 0 by itself, so the next one to load is 1.
    nextScene_ = 1;
}

std::optional<Monkey::Violation> Monkey::Check(engine::Engine& engine) {
    std::optional<std::string> rule = BrokenRule(engine);
    if (!rule)
        return std::nullopt;
    return Violation{
        *rule, engine.time().frameCount(), SceneName(engine), {actions_.begin(), actions_.end()}};
}

std::optional<std::string> Monkey::BrokenRule(engine::Engine& engine) {
    // The first broken rule ends the check, so the balances below are not compared or updated in
    // that frame.
    if (guard_->first)
        return "a callback threw: " + *guard_->first;
    const int unlocked = engine::Prefs::GetInt(engine, Constants::CUNLOCKEDLEVELS, 0);
    if (unlocked < 0 || unlocked > kHighestUnlockCounter) {
        return std::string(Constants::CUNLOCKEDLEVELS) + " is " + std::to_string(unlocked) +
               ", outside 0.." + std::to_string(kHighestUnlockCounter);
    }
    if (auto fell = CashFell(engine, std::string(Constants::CTOTALCASH), lastCash_))
        return fell;
    // Skipped when the wallet uses the total cash key, which was compared just above.
    if (cashBundlesManager::CASH_STR(engine) != Constants::CTOTALCASH) {
        if (auto fell = CashFell(engine, cashBundlesManager::CASH_STR(engine), lastWallet_))
            return fell;
    }
    return TimeScaleWithoutPanel(engine);
}

std::optional<std::string> Monkey::CashFell(engine::Engine& engine, const std::string& key,
                                            int& last) {
    const int cash = engine::Prefs::GetInt(engine, key, 0);
    const int before = last;
    // Updated before the verdict, so one fall is reported once: 50 to -20 is reported, staying at
    // -20 or rising to -10 is not, and a further drop to -30 is. Spending from 50 to 10 is fine.
    // The first comparison is against 0.
    last = cash;
    if (cash >= 0 || cash >= before)
        return std::nullopt;
    return "cash \"" + key + "\" fell from " + std::to_string(before) + " to " +
           std::to_string(cash);
}

std::optional<std::string> Monkey::TimeScaleWithoutPanel(engine::Engine& engine) {
    // The object tree is walked only while time stands still, which keeps the usual frame cheap.
    if (engine.time().timeScale() != 0)
        return std::nullopt;
    bool panelUp = false;
    ForEachObject(engine, [&](engine::GameObject& object) {
        // One raised panel on any UIManager is enough to explain the stop.
        if (auto* ui = object.GetComponent<UIManager>())
            panelUp = panelUp || IsUp(ui->ObjectivePanel) || IsUp(ui->mainpanel);
    });
    if (panelUp)
        return std::nullopt;
    return "the time scale is 0 with neither the objective panel nor the pause panel up";
}
