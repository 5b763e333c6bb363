#pragma once
// The settings panel, with the music and sound-effect switches saved as "Music" and "sound"
// (1 = muted), and the exit confirmation panel, which quits the application.
#include <memory>

#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/res/Sprite.h"
#include "platform/ui/Button.h"

class SettingExitController : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<SettingExitController>& fields);

    void Start() override;

    void openSettings();
    void closeSettings();
    void musicBtnClick();
    void soundBtnClick();
    void openExit();
    void exitOk();
    void exitCancel();

    engine::Handle<engine::GameObject> settingPanel;
    engine::Handle<engine::GameObject> exitPanel;
    engine::Handle<engine::Button> musicImg;
    engine::Handle<engine::Button> soundImg;
    std::shared_ptr<const engine::Sprite> musicOn;
    std::shared_ptr<const engine::Sprite> musicOff;
    std::shared_ptr<const engine::Sprite> soundOn;
    std::shared_ptr<const engine::Sprite> soundOff;
};
