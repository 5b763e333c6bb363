#pragma once
// The autoplay's report (busgame --autoplay --report DIR), for a person to check each level at a
// glance: summary.json with every figure of the summary and the events; level-N.png, the city
// from above with the route the bus drove coloured by its speed (blue at a stand to red at its
// top speed), the level's checkpoints (rings, in order, joined by a thin line), its parking bays
// (green squares) and where the bus ran into something (black crosses); and index.html, which
// shows the table and the pictures.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/Math.h"

namespace engine {
class Engine;
}

class AutoplayReport {
  public:
    // Throws std::runtime_error naming the folder when it cannot be made.
    explicit AutoplayReport(std::filesystem::path dir);

    const std::filesystem::path& dir() const { return dir_; }
    // A level has started: its checkpoints and parking bays, and the city around them.
    void BeginLevel(engine::Engine& engine);
    // Where the driven vehicle is, and how fast it goes.
    void Frame(engine::Engine& engine);
    // Draws the level's picture (level counted from 0); the file's name, or empty with the
    // reason logged when it cannot be written.
    std::string EndLevel(int level);
    // Writes summary.json and index.html; `summary` holds "levels" (each with its "picture"),
    // "events" and the run's figures. Logs an error naming a file that cannot be written.
    void Finish(const nlohmann::ordered_json& summary) const;

  private:
    struct Box {
        float minX, minZ, maxX, maxZ;
        std::uint8_t r, g, b;
    };
    struct Sample {
        engine::Vector3 position;
        float speed;  // a share of the vehicle's top speed, 0..1
        bool joined;  // to the sample before
    };

    std::filesystem::path dir_;
    std::vector<Box> city_;
    std::vector<std::vector<engine::Vector3>> checkpoints_;  // per mission, in order
    std::vector<engine::Vector3> parking_;
    std::vector<Sample> route_;
    std::vector<engine::Vector3> collisions_;
    bool driving_ = false;
};
