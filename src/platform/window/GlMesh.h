#pragma once
// Triangles in a vertex buffer of the GL context, drawn once for each of the instances last set:
// one draw call however many there are. Needs the window's GL context current.
#include <vector>

#include "platform/window/MeshData.h"

namespace engine {

class GlMesh {
  public:
    GlMesh();
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void SetVertices(const std::vector<Vertex3D>& vertices);
    void SetInstances(const std::vector<Instance3D>& instances);
    bool empty() const { return vertices_ == 0 || instances_ == 0; }
    // One draw call; nothing when there is nothing to draw.
    void Draw() const;

  private:
    unsigned array_ = 0, vertexBuffer_ = 0, instanceBuffer_ = 0;
    int vertices_ = 0, instances_ = 0;
};

}  // namespace engine
