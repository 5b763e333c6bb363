#include "platform/audio/AudioReport.h"

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/runner/ObjectReport.h"

namespace engine {

namespace {
// Two decimals are what a listener tells apart; more would only be float noise in a trace.
double Rounded(float value) {
    return std::round(static_cast<double>(value) * 100) / 100;
}
}  // namespace

void AddAudioInspection() {
    Inspect::Add<AudioSource>([](const AudioSource& source, Trace::Fields& out) {
        out["clip"] = source.clip() ? source.clip()->name : "";
        out["playing"] = source.isPlaying();
        out["loop"] = source.loop();
        out["volume"] = Rounded(source.volume());
        out["pitch"] = Rounded(source.pitch());
    });
}

}  // namespace engine
