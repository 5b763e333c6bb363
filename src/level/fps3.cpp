#include "level/fps3.h"

#include <cmath>

#include "platform/base/NumberText.h"
#include "platform/engine/Engine.h"
#include "platform/runner/ObjectReport.h"

void fps3::Describe(engine::Fields<fps3>& fields) {
    fields.Add("label", &fps3::label)
        .Add("count", &fps3::count)
        .Add("recc", &fps3::recc)
        .Add("gui1", &fps3::gui1);
    engine::Inspect::Add<fps3>(
        [](const fps3& readout, engine::Trace::Fields& out) { out["label"] = readout.label; });
}

void fps3::Start() {
    StartCoroutine(Measure());
}

engine::Routine fps3::Measure() {
    for (;;) {
        if (engine().time().timeScale() != 1) {
            label = "Pause";
            co_await engine::WaitForSeconds(0.5);
            continue;
        }
        co_await engine::WaitForSeconds(0.1);
        count = static_cast<float>(1 / engine().time().deltaTime());
        // Halves go to the even neighbour (the default rounding mode); kept a float so that a
        // frame of no time reads "inf" instead of overflowing an integer.
        label = "FPS :" + engine::NumberText(std::nearbyint(count));
        co_await engine::WaitForSeconds(0.5);
    }
}

void fps3::Update() {
    // A pause that falls inside one of the routine's waits of game time would otherwise leave
    // the last figure up until the game runs again.
    if (engine().time().timeScale() != 1)
        label = "Pause";
    engine::GuiLabels::Draw(engine(), recc, label, gui1, kDepth);
}
