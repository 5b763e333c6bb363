#pragma once
// The game's soak (busgame --headless --monkey MINUTES --seed S). Before each frame the monkey
// may click a random button a player could click, press a random key (the back key most often)
// or set the on-screen controls at random (now and then handing a level to the autopilot for a
// while): quickly in the menus, mostly driving in a level. After kSecondsPerScene of unpaused
// play in one scene it goes on to the next scene of the build list (the gameplay scene with a
// random level; the first scene by starting the game again, the only way there), so that every
// shipped scene is soaked. Starting the game again is the runner's: a new engine, as a new start
// of the game would be; the monkey keeps nothing of the engine it asked in. After each frame it
// checks what must always hold:
//  - no callback threw (no error line from the engine's guards);
//  - the unlocked-level counter is within 0..TotalLevels + 1 (what unlocking all levels writes);
//  - no purchase took a cash balance below zero (a balance never falls to below zero);
//  - the time scale is 0 only while the objective panel or the pause panel is up.
// What it did last is kept, so that a broken rule can be read with what led to it. The same seed
// on the same saved data plays the same soak.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

class Monkey {
  public:
    static constexpr double kSecondsPerScene = 30;
    static constexpr std::size_t kActionsKept = 12;

    struct Violation {
        std::string rule;  // what broke, with the values seen
        long long frame = 0;
        std::string scene;
        std::vector<std::string> lastActions;  // oldest first, each "frame N: what"

        // "frame N in scene S: rule; last actions: a; b; c"
        std::string Describe() const;
    };

    explicit Monkey(std::uint32_t seed);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Before a frame. True when the game is to start again first (one of the monkey's actions):
    // the runner then starts it in a new engine and plays the frame there.
    [[nodiscard]] bool Act(engine::Engine& engine);
    // Checks the frame just run; nothing when every rule holds.
    std::optional<Violation> Check(engine::Engine& engine);
    // The game quit: the runner starts it again from the first scene, as a player would.
    void GameQuit(engine::Engine& engine);

  private:
    class GuardWatch;

    bool Chance(double probability);
    void Did(engine::Engine& engine, std::string what);
    void ClickSomething(engine::Engine& engine);
    void PressSomething(engine::Engine& engine);
    void Drive(engine::Engine& engine);
    // True when the next scene is the first, which only a new start of the game reaches.
    bool NextScene(engine::Engine& engine);
    void StartAgain(engine::Engine& engine, std::string why);
    std::optional<std::string> BrokenRule(engine::Engine& engine);
    std::optional<std::string> CashFell(engine::Engine& engine, const std::string& key, int& last);
    static std::optional<std::string> TimeScaleWithoutPanel(engine::Engine& engine);

    std::mt19937 random_;
    std::shared_ptr<GuardWatch> guard_;
    std::deque<std::string> actions_;
    std::uintptr_t scene_ = 0;  // the address of the scene played in, only compared
    double sceneSince_ = 0;
    double autopilotUntil_ = 0;
    std::size_t nextScene_ = 1;
    int lastCash_ = 0;
    int lastWallet_ = 0;
};
