/*
 * Browsing and choosing are kept apart by two indexes: the arrows move vehicalIndex, and only
 * selectVehical copies it to selectedVehical and saves it. OnEnable loads both from the saved
 * number, so browsing that was never confirmed is forgotten when the panel is shown again. The
 * arrow and select handlers then refresh just the parts of the display that their step has
 * changed.
 */
#include "menus/TrackSelectionController.h"

#include "menus/MenuActions.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ClickActions.h"
#include "progress/PlayerPrefz.h"

void TrackSelectionController::Describe(engine::Fields<TrackSelectionController>& fields) {
    using C = TrackSelectionController;
    fields.Add("sharedContent", &C::sharedContent)
        .Add("vehicals", &C::vehicals)
        .Add("backBtn", &C::backBtn)
        .Add("nextBtn", &C::nextBtn)
        .Add("SelectBtn", &C::SelectBtn)
        .Add("SelectedBtn", &C::SelectedBtn)
        .Add("rightPos", &C::rightPos)
        .Add("centerPos", &C::centerPos)
        .Add("leftPos", &C::leftPos)
        .Add("vehicalMovingSpeed", &C::vehicalMovingSpeed)
        .Add("loadingScreenWait", &C::loadingScreenWait);
    engine::ClickActions::Add("nextBtnClick", &C::nextBtnClick);
    engine::ClickActions::Add("backBtnClick", &C::backBtnClick);
    engine::ClickActions::Add("selectVehical", &C::selectVehical);
    engine::ClickActions::Add("selectSeason", &C::selectSeason);
    engine::ClickActions::Add("openVehicalSelection", &C::openVehicalSelection);
    engine::ClickActions::Add("setSelectionBtns", &C::setSelectionBtns);
    engine::ClickActions::Add("checkAndEnableSelectionBtn", &C::checkAndEnableSelectionBtn);
}

void TrackSelectionController::OnEnable() {
    vehicalIndex = selectedVehical = PlayerPrefz::GetSelectedVehicle(engine());
    // With three entries and 0 saved, only the next arrow shows; with 2 saved, only the back arrow
    // does.
    menus::Show(backBtn, selectedVehical > 0);
    menus::Show(nextBtn, selectedVehical < Last());
    const engine::GameObject* anchors[] = {leftPos.Get(), centerPos.Get(), rightPos.Get()};
    for (int i = 0; i <= Last(); ++i) {
        engine::GameObject* entry = vehicals[static_cast<std::size_t>(i)].Get();
        // The order matches the anchors array. With entry 1 of three saved, entry 0 goes left,
        // entry 1 to the centre and entry 2 right.
        const engine::GameObject* anchor = anchors[i < selectedVehical    ? 0
                                                   : i == selectedVehical ? 1
                                                                          : 2];
        // An entry or anchor that is not set leaves that position untouched.
        if (entry && anchor)
            entry->transform().SetLocalPosition(anchor->transform().localPosition());
    }
    ShowBrowsed();
    setSelectionBtns(true);
}

void TrackSelectionController::ShowBrowsed() {
    // For an empty list Last() is -1, so the loop body does not run.
    for (int i = 0; i <= Last(); ++i)
        menus::Show(vehicals[static_cast<std::size_t>(i)], i == vehicalIndex);
}

void TrackSelectionController::nextBtnClick() {
    menus::Show(backBtn, true);
    if (vehicalIndex >= Last())
        return;
    ++vehicalIndex;
    ShowBrowsed();
    checkAndEnableSelectionBtn();
    // From entry 1 of three, a press moves to 2, which equals Last(), and the next arrow goes
    // away.
    if (vehicalIndex == Last())
        menus::Show(nextBtn, false);
}

void TrackSelectionController::backBtnClick() {
    menus::Show(nextBtn, true);
    if (vehicalIndex <= 0)
        return;
    --vehicalIndex;
    ShowBrowsed();
    checkAndEnableSelectionBtn();
    if (vehicalIndex <= 0)
        menus::Show(backBtn, false);
}

void TrackSelectionController::selectVehical() {
    selectedVehical = vehicalIndex;
    PlayerPrefz::SetSelectedVehicle(engine(), selectedVehical);
    setSelectionBtns(true);
}

void TrackSelectionController::selectSeason(int) {
    StartCoroutine(ShowLoadingScreen());
}

engine::Routine TrackSelectionController::ShowLoadingScreen() {
    // This pointer is used only before the wait. The object may be destroyed while the coroutine
    // sleeps, so the handle is resolved again afterwards.
    SharedContent* shared = sharedContent.Get();
    if (shared)
        menus::Show(shared->loadingScreen, true);
    co_await engine::WaitForSeconds(loadingScreenWait);
    if (SharedContent* now = sharedContent.Get())
        menus::Show(now->loadingScreen, false);
}

void TrackSelectionController::openVehicalSelection() {
    if (SharedContent* shared = sharedContent.Get())
        menus::Show(shared->vehicalSelection, true);
    // Comes last, after the other panel is up; when this object is switched on again, OnEnable
    // rebuilds the display from the saved choice.
    gameObject().SetActive(false);
}

// The two buttons are opposites, so one call keeps exactly one of them switched on.
void TrackSelectionController::setSelectionBtns(bool isSelected) {
    menus::Show(SelectedBtn, isSelected);
    menus::Show(SelectBtn, !isSelected);
}

void TrackSelectionController::checkAndEnableSelectionBtn() {
    setSelectionBtns(vehicalIndex == selectedVehical);
}
