#pragma once
// The render module: the cameras that are switched on, for visibility tests, and the material
// assets loaded in this run.
#include <map>
#include <string>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/engine/Engine.h"
#include "platform/render/Material.h"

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
    friend class Material;
    std::vector<Handle<Camera>> cameras_;
    std::map<std::string, Material> materials_;
};

}  // namespace engine
