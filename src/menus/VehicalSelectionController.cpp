/*
 * Two indexes drive the panel: vehicalIndex is the bus on show, and the target of every purchase,
 * while selectedVehical is the chosen one. Browsing onto an unlocked bus chooses and saves it at
 * once through setSelectedVehicalPrefs; a locked bus can be looked at without touching the saved
 * choice. A purchase runs from an offer through buyYesClick to purchaseVehical, which unlocks,
 * charges and then selects the bus by way of selectThisBus. The records in vehicals and the models
 * under Busses are matched by position.
 */
#include "menus/VehicalSelectionController.h"

#include "menus/MenuActions.h"
#include "platform/base/Log.h"
#include "platform/base/NumberText.h"
#include "platform/ui/ClickActions.h"
#include "progress/PlayerPrefz.h"
#include "sound/GTSoundManager.h"

namespace {
constexpr std::string_view kPricePlaceholder = "{##}";
}  // namespace

void VehicalSelectionController::Describe(engine::Fields<VehicalSelectionController>& fields) {
    using C = VehicalSelectionController;
    fields.Add("sharedContent", &C::sharedContent)
        .Add("vehicals", &C::vehicals)
        .Add("backBtn", &C::backBtn)
        .Add("nextBtn", &C::nextBtn)
        .Add("SelectBtn", &C::SelectBtn)
        .Add("SelectedBtn", &C::SelectedBtn)
        .Add("buyBtn", &C::buyBtn)
        .Add("rightPos", &C::rightPos)
        .Add("centerPos", &C::centerPos)
        .Add("leftPos", &C::leftPos)
        .Add("vehicalMovingSpeed", &C::vehicalMovingSpeed)
        .Add("watchVideoReward", &C::watchVideoReward)
        .Add("unlockPanel", &C::unlockPanel)
        .Add("unlockPCashText", &C::unlockPCashText)
        .Add("watchVideoPanel", &C::watchVideoPanel)
        .Add("watchVideoCashText", &C::watchVideoCashText)
        .Add("Busses", &C::Busses)
        .Add("busInfo", &C::busInfo);
    engine::ClickActions::Add("nextBtnClick", &C::nextBtnClick);
    engine::ClickActions::Add("backBtnClick", &C::backBtnClick);
    engine::ClickActions::Add("selectVehical", &C::selectVehical);
    // Two overloads share one registered name, one taking the card's index and one without an
    // argument. The casts are needed because the bare address of an overloaded method is
    // ambiguous.
    engine::ClickActions::Add("buyBtnClick", static_cast<void (C::*)(int)>(&C::buyBtnClick));
    engine::ClickActions::Add("buyBtnClick", static_cast<void (C::*)()>(&C::buyBtnClick));
    engine::ClickActions::Add("buyYesClick", &C::buyYesClick);
    engine::ClickActions::Add("purchaseVehical", &C::purchaseVehical);
    engine::ClickActions::Add("closeUnlockPanel", &C::closeUnlockPanel);
    engine::ClickActions::Add("closeWatchVideoPanel", &C::closeWatchVideoPanel);
    engine::ClickActions::Add("wathcVideo", &C::wathcVideo);
    engine::ClickActions::Add("openMainMenu", &C::openMainMenu);
    engine::ClickActions::Add("openLevelSelection", &C::openLevelSelection);
    engine::ClickActions::Add("selectThisBus", &C::selectThisBus);
    engine::ClickActions::Add("setSelectedVehicalPrefs", &C::setSelectedVehicalPrefs);
    engine::ClickActions::Add("checkAndEnableBuyBtn", &C::checkAndEnableBuyBtn);
    engine::ClickActions::Add("setSelectionBtns", &C::setSelectionBtns);
    engine::ClickActions::Add("checkAndEnableSelectionBtn", &C::checkAndEnableSelectionBtn);
}

// Exactly 1 means owned; every other stored value counts as locked.
bool VehicalSelectionController::Unlocked(int index) const {
    return PlayerPrefz::GetUnlockedVehicle(engine(), index) == 1;
}

std::string VehicalSelectionController::PriceText(float price) {
    return engine::NumberText(price);
}

void VehicalSelectionController::ShowBus(int index, bool on) {
    if (InRange(index)) {
        const vehicalSelectionInfo& record = vehicals[static_cast<std::size_t>(index)];
        menus::Show(record.vehical, on);
        menus::Show(record.locked, on && !Unlocked(index));
        // Written only when a bus comes on, so hiding another card cannot overwrite the text of
        // the one on show.
        if (on)
            menus::Write(busInfo, record.InfoText());
    }
    engine::GameObject* buses = Busses.Get();
    // Checked apart from the records, because the showroom may hold fewer or more models than the
    // list has cards.
    if (!buses || index < 0 || static_cast<std::size_t>(index) >= buses->children().size())
        return;
    buses->children()[static_cast<std::size_t>(index)]->SetActive(on);
}

void VehicalSelectionController::HideRecordButtons(int index) {
    if (!InRange(index))
        return;
    const vehicalSelectionInfo& record = vehicals[index];
    menus::Show(record.buyBtn, false);
    menus::Show(record.selectBtn, false);
    menus::Show(record.selectedBtn, false);
}

// The lock is tested first, so a locked bus offers buying even if its index equals
// selectedVehical. With buses 0 and 1 owned and 1 selected, bus 0 shows select, bus 1 selected and
// bus 2 buy. The method only switches a button on, so callers hide the old ones first.
void VehicalSelectionController::ShowRecordButton(int index) {
    if (!InRange(index))
        return;
    const vehicalSelectionInfo& record = vehicals[index];
    if (!Unlocked(index))
        menus::Show(record.buyBtn, true);
    else if (index == selectedVehical)
        menus::Show(record.selectedBtn, true);
    else
        menus::Show(record.selectBtn, true);
}

void VehicalSelectionController::FillPrice(int index) {
    if (!InRange(index))
        return;
    engine::Text* label = vehicals[index].buyText.Get();
    if (!label)
        return;
    std::string text = label->text();
    // The first fill consumes the placeholder, so later calls find nothing and leave the label
    // alone. A price changed after that would not reach the label.
    if (auto at = text.find(kPricePlaceholder); at != std::string::npos) {
        text.replace(at, kPricePlaceholder.size(), PriceText(vehicals[index].unlockCash));
        label->SetText(std::move(text));
    }
}

void VehicalSelectionController::OnEnable() {
    vehicalIndex = selectedVehical = PlayerPrefz::GetDrivableVehicle(engine(), Count());
    // Bus 0 is the fallback choice, so it is marked as owned each time, before the locks and
    // buttons below are drawn from the store.
    PlayerPrefz::SetUnlockedVehicles(engine(), 0);
    if (engine::GameObject* buses = Busses.Get()) {
        // Goes over all the models, including those beyond the last card, which ShowBus is not
        // called for here.
        for (std::size_t i = 0; i < buses->children().size(); ++i)
            buses->children()[i]->SetActive(static_cast<int>(i) == vehicalIndex);
    }
    // One card at a time, the browsed one, padlocked only while its bus is still for sale.
    for (int i = 0; i < Count(); ++i)
        ShowBus(i, i == vehicalIndex);
    for (int i = 0; i < Count(); ++i) {
        FillPrice(i);
        HideRecordButtons(i);
    }
    // The range check matters for an empty list, where index 0 has no record.
    if (InRange(vehicalIndex))
        menus::Show(vehicals[vehicalIndex].selectedBtn, true);
    checkAndEnableBuyBtn();
}

void VehicalSelectionController::setSelectedVehicalPrefs() {
    if (!InRange(vehicalIndex))
        return;
    // A locked bus skips this block: the earlier choice stays saved, and only the buttons below
    // are redrawn.
    if (ShownUnlocked()) {
        selectedVehical = vehicalIndex;
        menus::Show(vehicals[vehicalIndex].selectedBtn, true);
        PlayerPrefz::SetSelectedVehicle(engine(), selectedVehical);
        engine::log().Info("Selected bus:" + std::to_string(selectedVehical));
    }
    // All cards are cleared before one button is put back, and selectedVehical is already updated
    // by then, since ShowRecordButton compares against it to pick selected or select.
    for (int i = 0; i < Count(); ++i)
        HideRecordButtons(i);
    ShowRecordButton(vehicalIndex);
}

// The step is +1 or -1. Moving away from an end makes the opposite arrow useful again, so it is
// shown first. With three buses, a step of +1 from bus 1 lands on 2, which is Count() - 1, and
// hides the next arrow.
void VehicalSelectionController::Browse(int step) {
    GTSoundManager::Click(engine());
    menus::Show(step > 0 ? backBtn : nextBtn, true);
    const int next = vehicalIndex + step;
    if (!InRange(next) || !InRange(vehicalIndex))
        return;
    // The old card is put away while vehicalIndex still points at it; moving the index first would
    // leave two buses on show.
    ShowBus(vehicalIndex, false);
    HideRecordButtons(vehicalIndex);
    vehicalIndex = next;
    ShowBus(vehicalIndex, true);
    FillPrice(vehicalIndex);
    ShowRecordButton(vehicalIndex);
    if (step > 0 && vehicalIndex == Count() - 1)
        menus::Show(nextBtn, false);
    if (step < 0 && vehicalIndex <= 0)
        menus::Show(backBtn, false);
    // Makes the bus just reached the saved choice if it is owned.
    setSelectedVehicalPrefs();
}

void VehicalSelectionController::nextBtnClick() {
    Browse(+1);
}

void VehicalSelectionController::backBtnClick() {
    Browse(-1);
}

// An index outside the list has a price of 0, so the text is still well formed.
void VehicalSelectionController::OfferUnlock(int index) {
    menus::Write(unlockPCashText, PriceText(Price(index)) + "  $");
    menus::Show(unlockPanel, true);
}

void VehicalSelectionController::OfferVideo(int index) {
    menus::Write(watchVideoCashText, PriceText(Price(index)));
    menus::Show(watchVideoPanel, true);
}

// An owned bus is chosen; a locked one leads to an offer. Cash equal to the price is enough: for a
// price of 500, a player with 500 gets the unlock offer and one with 499 the video panel.
void VehicalSelectionController::selectVehical() {
    GTSoundManager::Click(engine());
    if (ShownUnlocked()) {
        selectedVehical = vehicalIndex;
        PlayerPrefz::SetSelectedVehicle(engine(), selectedVehical);
    } else if (Price(vehicalIndex) <= static_cast<float>(PlayerPrefz::GetTotalCash(engine()))) {
        OfferUnlock(vehicalIndex);
    } else {
        OfferVideo(vehicalIndex);
    }
    menus::ShowInterstitial(engine(), PlaceholderName::ItemSelectNext);
}

void VehicalSelectionController::buyBtnClick(int bIndex) {
    if (!InRange(bIndex))
        return;
    // The confirmation handlers take no index and act on vehicalIndex, so it has to move to the
    // card that was pressed.
    vehicalIndex = bIndex;
    GTSoundManager::Click(engine());
    OfferUnlock(bIndex);
}

void VehicalSelectionController::buyBtnClick() {
    GTSoundManager::Click(engine());
    OfferUnlock(vehicalIndex);
}

void VehicalSelectionController::buyYesClick() {
    GTSoundManager::Click(engine());
    // The buy buttons open the offer without looking at the cash, so it is compared here, when the
    // player agrees.
    if (Price(vehicalIndex) > static_cast<float>(PlayerPrefz::GetTotalCash(engine()))) {
        OfferVideo(vehicalIndex);
        engine::log().Info("Not enough money");
        return;
    }
    purchaseVehical();
}

void VehicalSelectionController::purchaseVehical() {
    // A button may be pressed again or out of turn: only a locked bus is sold, and only for cash
    // the player has.
    if (!InRange(vehicalIndex) || Unlocked(vehicalIndex) ||
        Price(vehicalIndex) > static_cast<float>(PlayerPrefz::GetTotalCash(engine())))
        return;
    GTSoundManager::Request(engine(), GTSoundManager::SoundName::PurchaseSFX);
    engine::log().Info(std::to_string(vehicalIndex));
    // The unlock must be stored before selectThisBus runs, because setSelectedVehicalPrefs saves
    // only a bus that reads as unlocked.
    PlayerPrefz::SetUnlockedVehicles(engine(), vehicalIndex);
    menus::Show(vehicals[vehicalIndex].locked, false);
    menus::Show(unlockPanel, false);
    PlayerPrefz::deductTotalCash(engine(), static_cast<int>(vehicals[vehicalIndex].unlockCash));
    selectThisBus(vehicalIndex);
}

void VehicalSelectionController::selectThisBus(int cIndex) {
    if (!InRange(cIndex))
        return;
    for (int i = 0; i < Count(); ++i) {
        if (i == cIndex)
            continue;
        HideRecordButtons(i);
        menus::Show(Unlocked(i) ? vehicals[i].selectBtn : vehicals[i].buyBtn, true);
    }
    menus::Show(vehicals[cIndex].buyBtn, false);
    menus::Show(vehicals[cIndex].selectBtn, false);
    menus::Show(vehicals[cIndex].selectedBtn, true);
    // Both indexes are set before the call below, which works on vehicalIndex. That call also
    // clears the buttons just set on the other cards, so in the end only the chosen bus has one.
    vehicalIndex = selectedVehical = cIndex;
    setSelectedVehicalPrefs();
}

void VehicalSelectionController::closeUnlockPanel() {
    GTSoundManager::Click(engine());
    menus::Show(unlockPanel, false);
}

void VehicalSelectionController::closeWatchVideoPanel() {
    GTSoundManager::Click(engine());
    menus::Show(watchVideoPanel, false);
}

void VehicalSelectionController::wathcVideo() {
    closeWatchVideoPanel();
}

void VehicalSelectionController::openMainMenu() {
    GTSoundManager::Click(engine());
    if (SharedContent* shared = sharedContent.Get())
        menus::Show(shared->mainMenu, true);
    gameObject().SetActive(false);
}

void VehicalSelectionController::openLevelSelection() {
    menus::ShowInterstitial(engine(), PlaceholderName::ItemSelectNext);
    // The levels are reached only with an owned bus on show; with a locked one the panel stays
    // open. The advert request above is made in both cases.
    if (!ShownUnlocked())
        return;
    GTSoundManager::Click(engine());
    gameObject().SetActive(false);
    if (SharedContent* shared = sharedContent.Get())
        menus::Show(shared->levelselection, true);
}

// Depends on vehicalIndex, so it has to be called after the index is set.
void VehicalSelectionController::checkAndEnableBuyBtn() {
    menus::Show(buyBtn, !ShownUnlocked());
}

void VehicalSelectionController::setSelectionBtns(bool) {}

void VehicalSelectionController::checkAndEnableSelectionBtn() {}
