#include "economy/cashPlusButton.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "economy/RewardedVideo.h"
#include "economy/cashBundlesManager.h"
#include "platform/base/Log.h"
#include "platform/ui/ClickActions.h"
#include "progress/PlayerPrefz.h"
#include "sdk/analytics/LumoAnalyticsManager.h"

namespace {
struct Displays {
    std::vector<engine::Handle<cashPlusButton>> registered;
};
}  // namespace

std::vector<engine::Handle<cashPlusButton>>& cashPlusButton::instances(engine::Engine& engine) {
    return engine.State<Displays>().registered;
}

namespace {

constexpr int kVideoCash = 100;
constexpr const char* kDefaultMessage = "100 cash!";
constexpr double kCountDelay = 2.7;
constexpr double kCountStep = 0.025;
constexpr int kCountSteps = 20;

std::string CashText(int cash) {
    return std::to_string(cash) + "$";
}

// The amount a label shows: its text without the "$" around it, as a whole number. False for
// any other text (the label was written by someone else).
bool ReadCash(const std::string& text, int& cash) {
    const auto first = text.find_first_not_of('$');
    if (first == std::string::npos)
        return false;
    const auto last = text.find_last_not_of('$');
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    const auto [stop, error] = std::from_chars(begin, end, cash);
    return error == std::errc() && stop == end;
}

// Step k of the count from `from` to `to`, in single precision as the players have always seen
// it, fraction dropped. The difference is taken in 64 bits (it may not fit in an int) and the
// result kept inside the int range that float rounding can leave.
int CountStep(int from, int to, int k) {
    const float difference = static_cast<float>(static_cast<long long>(to) - from);
    const float value = static_cast<float>(from) + difference * static_cast<float>(k) / kCountSteps;
    const double truncated = std::trunc(static_cast<double>(value));
    return static_cast<int>(std::clamp(truncated, double(std::numeric_limits<int>::min()),
                                       double(std::numeric_limits<int>::max())));
}

}  // namespace

void cashPlusButton::Describe(engine::Fields<cashPlusButton>& f) {
    f.Add("dontAddInRefreshList", &cashPlusButton::dontAddInRefreshList)
        .Add("cashText", &cashPlusButton::cashText)
        .Add("message_to_show", &cashPlusButton::message_to_show)
        .Add("popup_confirmation", &cashPlusButton::popup_confirmation);
    engine::ClickActions::Add("zCashBundles", &cashPlusButton::zCashBundles);
    engine::ClickActions::Add("zWatchVideo", &cashPlusButton::zWatchVideo);
    engine::ClickActions::Add("giveReward", &cashPlusButton::giveReward);
    engine::ClickActions::Add("panelOff", &cashPlusButton::panelOff);
}

void cashPlusButton::refreshSt(engine::Engine& engine, bool animate) {
    // A copy: a refresh may register displays.
    const std::vector<engine::Handle<cashPlusButton>> displays = instances(engine);
    for (const auto& handle : displays) {
        if (cashPlusButton* display = handle.Get(); display && display->cashText)
            display->refreshCash(animate);
    }
}

void cashPlusButton::addInList(cashPlusButton& display) {
    std::vector<engine::Handle<cashPlusButton>>& instances =
        cashPlusButton::instances(display.engine());
    std::erase_if(instances, [](const engine::Handle<cashPlusButton>& h) { return !h; });
    if (std::find(instances.begin(), instances.end(), &display) == instances.end()) {
        instances.emplace_back(&display);
        engine::log().Info("added!");
    }
}

void cashPlusButton::Awake() {
    if (!dontAddInRefreshList)
        addInList(*this);
    refreshSt(engine(), false);
}

void cashPlusButton::OnEnable() {
    // A count that was cut off by switching the display off left an old amount behind, and
    // credits made meanwhile were not animated here.
    if (!dontAddInRefreshList)
        refreshCash(false);
}

void cashPlusButton::OnApplicationQuit() {
    engine::log().Info("quit");
    instances(engine()).clear();
}

void cashPlusButton::Show(int cash) {
    if (engine::Text* label = cashText.Get())
        label->SetText(CashText(cash));
}

void cashPlusButton::refreshCash(bool animate) {
    engine::Text* label = cashText.Get();
    if (!label)
        return;
    const int total = PlayerPrefz::GetTotalCash(engine());
    int previous = 0;
    const bool readable = ReadCash(label->text(), previous);
    Show(total);
    // A display that is switched off runs no routines; it shows the total when switched on.
    if (animate && readable && isActiveAndEnabled())
        StartCoroutine(incWithAnim(previous, total));
}

engine::Routine cashPlusButton::incWithAnim(int prevCash, int newCash) {
    co_await engine::WaitForSeconds(kCountDelay);
    co_await engine::WaitForSeconds(kCountStep);
    for (int k = 0; k < kCountSteps; ++k) {
        Show(CountStep(prevCash, newCash, k));
        if (k < kCountSteps - 1)
            co_await engine::WaitForSeconds(kCountStep);
    }
    Show(newCash);
}

void cashPlusButton::zCashBundles() {
    cashBundlesManager::showCashBundle(engine());
}

void cashPlusButton::zWatchVideo() {
    RequestRewardedVideo(PlaceholderName::MainMenuRewarded, *this,
                         &cashPlusButton::zWatchVideoResult);
    // Sent when the video is asked for, whatever it then does.
    if (LumoAnalyticsManager* analytics = LumoAnalyticsManager::Instance(engine()))
        analytics->LogEvent(LumoAnalyticsEvent::WatchVideoEarnCoins);
}

void cashPlusButton::zWatchVideoResult(const std::string& result, const std::string& /*tag*/) {
    if (result == LumoAdsManager::kRewardedResultComplete)
        giveReward();
}

void cashPlusButton::giveReward() {
    cashBundlesManager::addCash(engine(), kVideoCash);
    if (message_to_show.empty())
        message_to_show = kDefaultMessage;
    cashBundlesManager::popub_message(engine(), message_to_show);
}

void cashPlusButton::panelOff() {
    if (engine::GameObject* panel = popup_confirmation.Get())
        panel->SetActive(false);
}
