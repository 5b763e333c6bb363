#pragma once
// The track browser: a row of display objects with back and next arrows and a select button.
// Its choice is stored as "CCURRENTVEHICLE" (the key the vehicle selection and the level's bus
// read, both of which check it); its season button shows the loading screen for `loadingScreenWait`
// seconds.
#include <vector>

#include "level/SharedContent.h"
#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

class TrackSelectionController : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<TrackSelectionController>& fields);

    void OnEnable() override;

    void nextBtnClick();
    void backBtnClick();
    void selectVehical();
    // The index is not used.
    void selectSeason(int seasonIndex);
    void openVehicalSelection();
    void setSelectionBtns(bool isSelected);
    void checkAndEnableSelectionBtn();

    engine::Handle<SharedContent> sharedContent;
    std::vector<engine::Handle<engine::GameObject>> vehicals;
    engine::Handle<engine::GameObject> backBtn;
    engine::Handle<engine::GameObject> nextBtn;
    engine::Handle<engine::GameObject> SelectBtn;
    engine::Handle<engine::GameObject> SelectedBtn;
    engine::Handle<engine::GameObject> rightPos;
    engine::Handle<engine::GameObject> centerPos;
    engine::Handle<engine::GameObject> leftPos;
    float vehicalMovingSpeed = 0.5f;
    float loadingScreenWait = 2;

  private:
    // Only the browsed track's picture shows.
    void ShowBrowsed();
    int Last() const { return static_cast<int>(vehicals.size()) - 1; }
    engine::Routine ShowLoadingScreen();

    int vehicalIndex = 0;
    int selectedVehical = 0;
};
