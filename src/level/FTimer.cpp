/*
 * A clock that adds or subtracts the frame time while canCountdown is set and writes the result to
 * a label. The set and start calls show the plain number, and the next counted frame replaces it
 * with minutes and seconds: 90 becomes 01:30 when counting up.
 */
#include "level/FTimer.h"

#include <charconv>
#include <cmath>

#include "platform/base/NumberText.h"
#include "platform/engine/Engine.h"
#include "platform/ui/ClickActions.h"

namespace {

// The whole-number part in plain digits ("-0" for a small negative time, like the number's own
// text cut at its "."), also where the short number text would switch to the exponent form.
std::string WholeDigits(float value) {
    // The largest float has 39 digits before the point, so 64 characters hold any value and the
    // conversion's error needs no check.
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::trunc(value), std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

}  // namespace

void FTimer::Describe(engine::Fields<FTimer>& fields) {
    fields.Add("timeText", &FTimer::timeText).Add("time", &FTimer::time);
    // The casts choose between the two overloads, which share one action name.
    engine::ClickActions::Add("startTimer", static_cast<void (FTimer::*)()>(&FTimer::startTimer));
    engine::ClickActions::Add("startTimer",
                              static_cast<void (FTimer::*)(float)>(&FTimer::startTimer));
    engine::ClickActions::Add("stopTimer", &FTimer::stopTimer);
    engine::ClickActions::Add("setTimer", &FTimer::setTimer);
    engine::ClickActions::Add("resetTimer", &FTimer::resetTimer);
    engine::ClickActions::Add("setReverseCounter", &FTimer::setReverseCounter);
    engine::ClickActions::Add("unsetReverseCounter", &FTimer::unsetReverseCounter);
}

void FTimer::startTimer() {
    canCountdown = true;
}

// The time is kept, so startTimer without an argument resumes from here.
void FTimer::stopTimer() {
    canCountdown = false;
}

void FTimer::startTimer(float cTime) {
    time = cTime;
    canCountdown = true;
    Show(engine::NumberText(cTime));
}

void FTimer::setTimer(float cTime) {
    time = cTime;
    Show(engine::NumberText(cTime));
}

// Changes neither the running state nor the direction; a running timer counts on from 0.
void FTimer::resetTimer() {
    time = 0;
    Show("0");
}

// The direction outlasts this run: later starts also count down until unsetReverseCounter.
void FTimer::setReverseCounter(float cTime) {
    isReverseCounter = true;
    startTimer(cTime);
}

void FTimer::unsetReverseCounter() {
    isReverseCounter = false;
}

// Fractions are dropped, not rounded: 125.7 gives 2 whole minutes and 5.7 seconds, so "02:05".
// There is no hour part, so 6000 reads "100:00".
std::string FTimer::getFormatedTime(float lTime) {
    float minutes = lTime / 60;
    std::string minutesPart = "00:";
    float seconds = lTime;
    if (minutes >= 1) {
        minutesPart = completeDigitWithFormat(WholeDigits(minutes), 2) + ":";
        seconds = lTime - std::trunc(minutes) * 60;
    }
    return minutesPart + completeDigitWithFormat(WholeDigits(seconds), 2);
}

// Only pads, never cuts: "5" becomes "05" at length 2, and "100" stays. Testing for a positive
// length first keeps a negative one from turning into a huge unsigned size.
std::string FTimer::completeDigitWithFormat(std::string numStr, int strLength) {
    if (strLength > 0 && numStr.size() < static_cast<std::size_t>(strLength))
        numStr.insert(0, static_cast<std::size_t>(strLength) - numStr.size(), '0');
    return numStr;
}

void FTimer::Update() {
    if (!canCountdown)
        return;
    auto delta = static_cast<float>(engine().time().deltaTime());
    time += isReverseCounter ? -delta : delta;
    Show(getFormatedTime(time));
}

void FTimer::Show(std::string text) {
    if (engine::Text* label = timeText.Get())
        label->SetText(std::move(text));
}
