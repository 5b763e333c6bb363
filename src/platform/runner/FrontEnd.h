#pragma once
// How a run meets its player: the clock that time is read from, how frames follow each other, and
// the modules that show the game and take input. Headless, virtual time moves on by a fixed frame
// time and nothing is shown; a window waits for each frame's real time and draws it.
#include <optional>

namespace engine {

class Clock;
class Engine;

class FrontEnd {
  public:
    virtual ~FrontEnd() = default;
    virtual const Clock& clock() const = 0;
    // Adds the front-end's modules, after the platform's.
    virtual void Install(Engine& engine) = 0;
    // Before each frame: moves virtual time on, or waits until the frame is due.
    virtual void BeforeFrame() = 0;
    // How long a run without a script or --seconds lasts; nothing: until the player quits.
    virtual std::optional<double> defaultSeconds() const = 0;
};

}  // namespace engine
