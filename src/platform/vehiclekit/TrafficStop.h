#pragma once
// A stop line of the city's traffic: at its position, facing the way the traffic it holds
// drives. AI traffic and the autopilot stop before it while it is closed; the traffic lights
// open and close it.
#include <vector>

#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"

namespace engine {

class TrafficStop : public Behaviour {
  public:
    static void Describe(Fields<TrafficStop>& f);
    // The stop lines that are enabled in the engine's scenes.
    static const std::vector<Handle<TrafficStop>>& All(Engine& engine);
    // Counts the stop lines enabled and disabled, so that what keeps its own copy of All knows
    // when to take it again.
    static unsigned Changes(Engine& engine);

    bool open() const { return open_; }
    void SetOpen(bool open) { open_ = open; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool open_ = true;
};

}  // namespace engine
