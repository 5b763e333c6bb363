#pragma once
// An on-screen stopwatch that a scene or a button wires up: once started it counts up (or down,
// as a reverse counter) by the frame's game time and writes minutes and seconds into `timeText`.
// It does not stop at zero and tells no one; the level clock of GamePlayManager is separate.
#include <string>

#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Text.h"

class FTimer : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<FTimer>& fields);

    void startTimer();
    void stopTimer();
    // Starts from `cTime`, shown as a plain number until the first frame rewrites it.
    void startTimer(float cTime);
    void setTimer(float cTime);
    float getCurrentTime() const { return time; }
    // Back to 0, shown as "0"; a running timer keeps running.
    void resetTimer();
    void setReverseCounter(float cTime);
    void unsetReverseCounter();

    // "MM:SS", whole parts truncated toward zero; times under a minute, negative ones included,
    // keep "00:" and show their sign in the seconds ("00:-5").
    static std::string getFormatedTime(float lTime);
    // `numStr` with "0" in front up to `strLength` characters; longer texts are left alone.
    static std::string completeDigitWithFormat(std::string numStr, int strLength);

    void Update() override;

    engine::Handle<engine::Text> timeText;
    float time = 0;

  private:
    void Show(std::string text);

    bool canCountdown = false;
    bool isReverseCounter = false;
};
