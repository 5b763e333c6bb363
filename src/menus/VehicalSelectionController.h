#pragma once
// The vehicle selection panel: browse the buses one at a time, buy a locked one with the saved
// cash ("CTOTALCASH") and choose one; the choice is stored as "CCURRENTVEHICLE". Every time it is
// shown it lays itself out from the store. Only unlocked buses are ever stored as chosen, and a
// stored number that is outside the list or names a locked bus is read as bus 0. A purchase
// charges only for a bus that is still locked, and only with enough cash.
#include <string>
#include <vector>

#include "level/SharedContent.h"
#include "menus/vehicalSelectionInfo.h"
#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Text.h"

class VehicalSelectionController : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<VehicalSelectionController>& fields);

    void OnEnable() override;

    void nextBtnClick();
    void backBtnClick();
    void selectVehical();
    void buyBtnClick(int bIndex);
    void buyBtnClick();
    void buyYesClick();
    void purchaseVehical();
    void closeUnlockPanel();
    void closeWatchVideoPanel();
    // As closeWatchVideoPanel: no video is requested and nothing is paid.
    void wathcVideo();
    void openMainMenu();
    void openLevelSelection();
    void selectThisBus(int cIndex);
    void setSelectedVehicalPrefs();
    void checkAndEnableBuyBtn();
    void setSelectionBtns(bool isSelected);
    void checkAndEnableSelectionBtn();

    engine::Handle<SharedContent> sharedContent;
    std::vector<vehicalSelectionInfo> vehicals;
    engine::Handle<engine::GameObject> backBtn;
    engine::Handle<engine::GameObject> nextBtn;
    engine::Handle<engine::GameObject> SelectBtn;
    engine::Handle<engine::GameObject> SelectedBtn;
    engine::Handle<engine::GameObject> buyBtn;
    engine::Handle<engine::GameObject> rightPos;
    engine::Handle<engine::GameObject> centerPos;
    engine::Handle<engine::GameObject> leftPos;
    float vehicalMovingSpeed = 0.5f;
    float watchVideoReward = 50;
    engine::Handle<engine::GameObject> unlockPanel;
    engine::Handle<engine::Text> unlockPCashText;
    engine::Handle<engine::GameObject> watchVideoPanel;
    engine::Handle<engine::Text> watchVideoCashText;
    engine::Handle<engine::GameObject> Busses;
    // The browsed bus's name and handling.
    engine::Handle<engine::Text> busInfo;

  private:
    int Count() const { return static_cast<int>(vehicals.size()); }
    bool InRange(int index) const { return index >= 0 && index < Count(); }
    bool Unlocked(int index) const;
    bool ShownUnlocked() const { return Unlocked(vehicalIndex); }
    float Price(int index) const { return InRange(index) ? vehicals[index].unlockCash : 0; }
    static std::string PriceText(float price);
    // Shows or hides bus `index`: its card (padlocked while locked), its showroom model and,
    // when shown, its name and handling.
    void ShowBus(int index, bool on);
    void HideRecordButtons(int index);
    // The one record button that bus `index` shows: selected, select or buy.
    void ShowRecordButton(int index);
    void FillPrice(int index);
    void OfferUnlock(int index);
    void OfferVideo(int index);
    void Browse(int step);

    int vehicalIndex = 0;
    int selectedVehical = 0;
};
