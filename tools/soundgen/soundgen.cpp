// Synthesises the game's sound clips: one WAV file (16-bit mono) per clip of the audio manifest,
// exactly as long as the manifest says. Music loops seamlessly: it is built from whole bars.
//
//   soundgen assets/audio/manifest.json assets/audio
//
// Each clip's recipe is picked by its name; a name without a recipe gets a short tone.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

// Turns a JSON manifest into sound files, computing the waveforms from formulas rather than from
// recordings. For each clip, main allocates a zeroed buffer of doubles sized from the clip's
// length, and one recipe function mixes its sound into it. Recipes add to what is already there,
// mostly through Note and Noise, so voices can overlap freely. Full scale is 1.0, and nothing
// limits the sum until WriteWav clamps it and converts it to integers. Random generators have
// fixed seeds, so a rerun of the same build gives the same noise.
constexpr double kPi = 3.14159265358979323846;
constexpr int kMusicRate = 11025;
constexpr int kEffectRate = 22050;

using Samples = std::vector<double>;

// Equal temperament around MIDI note 69 at 440 Hz: 12 notes up doubles the pitch, so 57 gives 220
// Hz and 81 gives 880 Hz.
double NoteHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// The wave functions take phase in cycles, not radians, so a caller passes frequency times
// seconds.
double Sine(double phase) {
    return std::sin(2 * kPi * phase);
}
// Starts at its peak: phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1. The attack in Note hides the
// jump from silence.
double Triangle(double phase) {
    double f = phase - std::floor(phase);
    return 4 * std::abs(f - 0.5) - 1;
}
double Square(double phase) {
    return phase - std::floor(phase) < 0.5 ? 1 : -1;
}

// Adds a note: wave, frequency, start and length in seconds, loudness, attack and release.
void Note(Samples& out, int rate, const std::function<double(double)>& wave, double hz,
          double start, double length, double gain, double attack = 0.01, double release = 0.1) {
    const auto first = static_cast<long>(start * rate);
    const auto count = static_cast<long>(length * rate);
    // Stops at the buffer's end, so a recipe may ask for a note that runs past the clip; the
    // excess is dropped.
    for (long i = 0; i < count && first + i < static_cast<long>(out.size()); ++i) {
        if (first + i < 0)
            continue;
        const double t = static_cast<double>(i) / rate;
        double envelope = std::min(1.0, t / attack);
        // The release is the tail of the length, not an addition to it: a 0.1 s note with a
        // release of 0.09 starts to fade after 0.01 s. Where attack and release overlap, the two
        // ramps multiply.
        envelope *= std::min(1.0, (length - t) / release);
        out[first + i] += gain * std::max(0.0, envelope) * wave(hz * t);
    }
}

// A burst that starts at full loudness and decays by exp(-40t), to about 37% after 25 ms and 2%
// after 100 ms. Unlike Note it does not skip samples before the clip, so start must not be
// negative. The generator is passed by reference so that successive bursts differ.
void Noise(Samples& out, int rate, double start, double length, double gain, std::mt19937& random) {
    std::uniform_real_distribution<double> uniform(-1, 1);
    const auto first = static_cast<long>(start * rate);
    const auto count = static_cast<long>(length * rate);
    for (long i = 0; i < count && first + i < static_cast<long>(out.size()); ++i) {
        const double t = static_cast<double>(i) / rate;
        out[first + i] += gain * std::exp(-t * 40) * uniform(random);
    }
}

// Four-bar chord loops under an arpeggio; `beat` adds drums.
void Music(Samples& out, int rate, double seconds, const std::vector<std::vector<int>>& chords,
           double barSeconds, bool beat) {
    std::mt19937 random(7);
    // Rounds to the nearest bar: 16 s in 2 s bars gives 8. The loop is seamless when the length is
    // a whole multiple of barSeconds; otherwise the last bar is cut or a silent gap is left.
    const int bars = static_cast<int>(std::lround(seconds / barSeconds));
    const double step = barSeconds / 8;
    for (int bar = 0; bar < bars; ++bar) {
        const std::vector<int>& chord = chords[bar % chords.size()];
        const double at = bar * barSeconds;
        // The chord's first note two octaves down, held for the whole bar as the bass.
        Note(out, rate, Triangle, NoteHz(chord[0] - 24), at, barSeconds, 0.22, 0.02, 0.2);
        for (int i = 0; i < 8; ++i) {
            // Eight steps cycle through the chord, the last four an octave higher: {60, 64, 67}
            // plays 60 64 67 60 76 79 72 76.
            const int note = chord[i % chord.size()] + (i >= 4 ? 12 : 0);
            Note(out, rate, Sine, NoteHz(note), at + i * step, step * 0.95, 0.16, 0.005, 0.08);
        }
        if (beat) {
            for (int i = 0; i < 4; ++i) {
                Note(out, rate, Sine, 55, at + i * barSeconds / 4, 0.12, 0.35, 0.002, 0.1);
                // The noise falls halfway between the low thumps: in a 2 s bar they come at 0,
                // 0.5, 1 and 1.5 s, the noise at 0.25, 0.75 and so on.
                Noise(out, rate, at + (i + 0.5) * barSeconds / 4, 0.06, 0.12, random);
            }
        }
    }
}

void Click(Samples& out, int rate, double seconds) {
    Note(out, rate, Sine, 1600, 0, seconds, 0.6, 0.002, seconds * 0.9);
    Note(out, rate, Sine, 800, 0, seconds * 0.5, 0.3, 0.002, seconds * 0.4);
}

void Jingle(Samples& out, int rate, double seconds, const std::vector<int>& notes) {
    // One step more than there are notes, so the last one rings for two: four notes in 1 s start
    // at 0, 0.2, 0.4 and 0.6 s, and the last lasts 0.4 s. The others overlap the next by a tenth
    // of a step.
    const double step = seconds / (notes.size() + 1);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double length = i + 1 == notes.size() ? seconds - i * step : step * 1.1;
        Note(out, rate, Square, NoteHz(notes[i]), i * step, length, 0.18, 0.01, length * 0.6);
        Note(out, rate, Sine, NoteHz(notes[i] - 12), i * step, length, 0.2, 0.01, length * 0.6);
    }
}

void Scream(Samples& out, int rate, double seconds, int variant) {
    const double base = 520 + 90 * variant;
    // Accumulated sample by sample because the pitch keeps changing; multiplying the current
    // frequency by t would distort the glide.
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // Falls by 35% over the clip, with a 4% wobble 7 times a second: variant 0 goes from 520
        // Hz to about 338 Hz.
        const double hz =
            base * (1.0 - 0.35 * t / seconds) * (1 + 0.04 * std::sin(2 * kPi * 7 * t));
        phase += hz / rate;
        const double envelope = std::min(1.0, t / 0.05) * std::min(1.0, (seconds - t) / 0.3);
        out[i] += 0.4 * envelope * (0.6 * Triangle(phase) + 0.4 * Sine(2 * phase));
    }
}

void Typing(Samples& out, int rate, double seconds) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> gap(0.07, 0.16);
    // Stopping 0.05 s before the end leaves room for the last 0.04 s burst. Gaps and noise draw
    // from the same generator, so changing a burst's length also changes the rhythm.
    for (double t = 0.02; t < seconds - 0.05; t += gap(random))
        Noise(out, rate, t, 0.04, 0.5, random);
}

void Chime(Samples& out, int rate, double seconds) {
    Note(out, rate, Sine, NoteHz(83), 0, seconds * 0.35, 0.4, 0.003, 0.2);
    // Enters while the first note still sounds and lasts to the clip's end; the quieter note after
    // it is one octave higher.
    Note(out, rate, Sine, NoteHz(88), seconds * 0.15, seconds * 0.85, 0.4, 0.003, seconds * 0.7);
    Note(out, rate, Sine, NoteHz(100), seconds * 0.15, seconds * 0.6, 0.1, 0.003, seconds * 0.5);
}

// A diesel at idle: harmonics of the firing rate throbbing a little. Every partial and the throb
// make whole cycles in the clip, so it loops without a click; the game pitches it up with speed.
void EngineLoop(Samples& out, int rate, double seconds) {
    // Rounds the cycle count, not the frequency: for 1.51 s, 90.6 cycles become 91, or about 60.26
    // Hz. The harmonics are integer multiples, so they fit the clip too.
    const double firing = std::round(60 * seconds) / seconds;
    const double throb = std::round(10 * seconds) / seconds;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double sample = 0;
        for (int harmonic = 1; harmonic <= 6; ++harmonic)
            sample += Sine(firing * harmonic * t) / harmonic;
        // The throb moves the gain between 0.5 and 1. The six partials sum to at most 2.45, so the
        // peak stays below 0.74 and is not clamped.
        out[i] += 0.3 * (0.75 + 0.25 * Sine(throb * t)) * sample;
    }
}

// Two tones a third apart, as a bus's horn; whole cycles, so that a held horn loops.
void Horn(Samples& out, int rate, double seconds) {
    for (double hz : {370.0, 466.0}) {
        const double whole = std::round(hz * seconds) / seconds;
        Note(out, rate, Square, whole, 0, seconds, 0.16, 0.004, 0.004);
        Note(out, rate, Sine, whole * 2, 0, seconds, 0.08, 0.004, 0.004);
    }
}

// A thump and a crunch; `strength` 0..2 makes it lower, longer and louder.
void Impact(Samples& out, int rate, double seconds, int strength) {
    std::mt19937 random(11 + strength);
    // Strengths 0, 1 and 2 give 90, 70 and 50 Hz at gains of 0.35, 0.5 and 0.65.
    Note(out, rate, Sine, 90 - 20 * strength, 0, seconds, 0.35 + 0.15 * strength, 0.002,
         seconds * 0.9);
    // One burst more than the strength, 50 ms apart, each running to the clip's end.
    for (int hit = 0; hit <= strength; ++hit)
        Noise(out, rate, hit * 0.05, seconds - hit * 0.05, 0.3 + 0.1 * strength, random);
}

// Beep for half the clip, silence for the other half: looped, the reversing warning.
void Beeper(Samples& out, int rate, double seconds) {
    Note(out, rate, Square, 1000, 0, seconds / 2, 0.25, 0.005, 0.01);
}

// The latch and the door against its frame.
void Door(Samples& out, int rate, double seconds) {
    std::mt19937 random(5);
    Noise(out, rate, 0, 0.05, 0.5, random);
    Note(out, rate, Sine, 70, 0.08, seconds - 0.08, 0.5, 0.002, seconds * 0.6);
    Noise(out, rate, 0.08, seconds - 0.08, 0.35, random);
}

// Two steps a clip: looped, a steady walk.
void Footsteps(Samples& out, int rate, double seconds) {
    std::mt19937 random(9);
    // The second step is at half the clip, so the gap across the loop's seam equals the one inside
    // it.
    for (double at : {0.0, seconds / 2}) {
        Note(out, rate, Sine, 120, at, 0.08, 0.3, 0.002, 0.07);
        Noise(out, rate, at, 0.1, 0.25, random);
    }
}

bool WriteWav(const std::string& path, const Samples& samples, int rate) {
    std::ofstream file(path, std::ios::binary);
    // Writes the lowest byte first, as WAV requires, whatever the host's byte order.
    auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file.put(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    file.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36.
    put(36 + dataBytes, 4);
    file.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * 2), 4);
    put(2, 2);
    put(16, 2);
    file.write("data", 4);
    put(dataBytes, 4);
    for (double sample : samples) {
        // Overlapping voices can sum beyond 1.0, so clamping comes before the narrowing to 16
        // bits, which would otherwise wrap. Scaling by 32000 keeps the result within the type's
        // range.
        const auto value =
            static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32000));
        put(static_cast<std::uint16_t>(value), 2);
    }
    // A failed open leaves the stream in a failed state, so this one test reports that as well as
    // failed writes.
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen MANIFEST OUTPUT_DIR\n");
        return 2;
    }
    nlohmann::json manifest;
    try {
        std::ifstream file(argv[1]);
        // A manifest that cannot be opened ends up in the catch as well, since parsing an empty
        // stream throws.
        manifest = nlohmann::json::parse(file);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s: %s\n", argv[1], e.what());
        return 2;
    }
    const std::string folder = argv[2];
    const std::vector<std::vector<int>> calm = {
        {60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const std::vector<std::vector<int>> drive = {
        {57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};
    for (const auto& [name, clip] : manifest.at("clips").items()) {
        const double seconds = clip.at("length").get<double>();
        const bool music = clip.value("kind", "") == "music";
        const int rate = music ? kMusicRate : kEffectRate;
        Samples samples(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0);
        if (name == "MMMusic") {
            Music(samples, rate, seconds, calm, 2.0, false);
        } else if (name == "GPMusic" || music) {
            // Also the fallback for other clips of kind music. The kind sets the sample rate,
            // while the name is matched first for the recipe.
            Music(samples, rate, seconds, drive, 2.0, true);
        } else if (name == "BTNClickSFX") {
            Click(samples, rate, seconds);
        } else if (name == "GameOverSFX") {
            Jingle(samples, rate, seconds, {67, 64, 60});
        } else if (name == "GameCmpltSFX") {
            Jingle(samples, rate, seconds, {60, 64, 67, 72});
        } else if (name.find("Scream") != std::string::npos) {
            // A final digit selects the variant, so a name ending in 2 starts at 700 Hz; without
            // one it is 0.
            Scream(samples, rate, seconds,
                   name.back() >= '0' && name.back() <= '9' ? name.back() - '0' : 0);
        } else if (name == "TypingSoundSFX") {
            Typing(samples, rate, seconds);
        } else if (name == "PurchaseSFX") {
            Chime(samples, rate, seconds);
        } else if (name == "EngineLoopSFX") {
            EngineLoop(samples, rate, seconds);
        } else if (name == "HornSFX") {
            Horn(samples, rate, seconds);
        } else if (name == "ImpactLightSFX") {
            Impact(samples, rate, seconds, 0);
        } else if (name == "ImpactMediumSFX") {
            Impact(samples, rate, seconds, 1);
        } else if (name == "ImpactHeavySFX") {
            Impact(samples, rate, seconds, 2);
        } else if (name == "ReverseBeeperSFX") {
            Beeper(samples, rate, seconds);
        } else if (name == "DoorSFX") {
            Door(samples, rate, seconds);
        } else if (name == "FootstepsSFX") {
            Footsteps(samples, rate, seconds);
        } else {
            Note(samples, rate, Sine, 880, 0, seconds, 0.4, 0.005, seconds * 0.8);
        }
        const std::string path = folder + "/" + name + ".wav";
        // The output folder must already exist, as opening a file does not create it. The first
        // failure ends the run and leaves the files written before it.
        if (!WriteWav(path, samples, rate)) {
            std::fprintf(stderr, "soundgen: %s cannot be written\n", path.c_str());
            return 1;
        }
        std::printf("%s: %.3f s\n", path.c_str(), static_cast<double>(samples.size()) / rate);
    }
    return 0;
}
