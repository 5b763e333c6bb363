#pragma once
// The render module: the cameras that are switched on, for visibility tests.
#include <vector>

#include "platform/base/Handle.h"
#include "platform/engine/Engine.h"

namespace engine {

class Camera;

class RenderWorld : public EngineModule {
  public:
    // Cameras join while enabled on an active object.
    void Add(Camera& camera);
    void Remove(Camera& camera);
    // The cameras switched on, in the order they were.
    std::vector<Camera*> Cameras() const;

  private:
    std::vector<Handle<Camera>> cameras_;
};

}  // namespace engine
