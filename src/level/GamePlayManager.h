#pragma once
// The controller of the gameplay scene: starts the level (clock display, start objective), runs
// the countdown clock on every physics step, notices that the level's goal has been reached and
// plays out the two endings as routines in game time: level complete (unlock and reward saved at
// once, result panel after `waitSec` or the end cutscene) and level failed (result panel with
// retry). It owns the parking gauge and the pause and resume switches.
#include <memory>
#include <string>

#include "level/LevelManager.h"
#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/engine/Routine.h"
#include "platform/res/Sprite.h"

class UIManager;

class GamePlayManager : public engine::Behaviour {
  public:
    // The live controller; null once its scene is unloaded.
    static engine::Handle<GamePlayManager>& Instance(engine::Engine& engine) {
        return engine::InstanceSlot<GamePlayManager>::Of(engine);
    }
    // What the engine's level being played pays: CurrentLevel × 50 + 200.
    static int LevelReward(engine::Engine& engine);

    static void Describe(engine::Fields<GamePlayManager>& f);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

    // The parking gauge, `amount` clamped to 0..1.
    void ParkingImageFilling(float amount);
    void ParkingImageReset();
    void OnLevelComplete();
    // Public entry for scene events (a click action); the clock running out ends the same way.
    // Only the first failure counts, and a failed level no longer completes.
    void OnLevelFailed();
    void OnGamePause();
    void OnGameResume();

    engine::Handle<UIManager> mUImanager;
    engine::Handle<LevelManager> mLevelthings;
    engine::Handle<engine::GameObject> ParkingImage;  // an image with a fill amount

  private:
    const LevelManager::levels* Info() const;
    void RunClock();
    engine::Routine LevelCompleteRoutine();
    engine::Routine LevelFailedRoutine();
    void ShowResult(const std::string& title, const std::string& msg,
                    std::shared_ptr<const engine::Sprite> sprite, int mode, int cash);

    float waitSec = 2;
    int winCash = 0;
    float Timee = 0;
    bool isLevelFailed = false;
};
