#pragma once
// Writes what a player did as a scenario script: the frames played between inputs as `frames`
// steps and each input as the step that a headless run replays it with (`click`, `key`, `drive`,
// `enter_vehicle`, `exit_vehicle`, `punch`, `quit`). Inputs are recorded where the front-end hands
// them to the game, after the frame that took them, which is where a script's step acts too
// (before the next frame): the replay's trace lines come in the same order.
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class ScriptRecorder {
  public:
    // Throws std::runtime_error when `path` cannot be written.
    explicit ScriptRecorder(std::string path);
    // One more frame was played.
    void EndFrame() { ++frames_; }
    // An input after the frames played so far.
    void Record(nlohmann::ordered_json step);
    // Writes the script, the frames played since the last input included. False (and `error`)
    // when it could not be written.
    bool Save(std::string& error);

  private:
    void FlushFrames();

    std::string path_;
    std::ofstream file_;
    nlohmann::ordered_json steps_ = nlohmann::ordered_json::array();
    long long frames_ = 0;
};

}  // namespace engine
