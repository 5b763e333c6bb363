#pragma once
// A renderer: draws its object with its materials. Headless nothing is drawn; what the game asks
// of it is whether any camera would see it: its bounds (a box of `boundsSize` around the object's
// position plus `boundsCenter`, taken as the sphere around that box) against the view volume of
// every enabled camera on an active object. A renderer that is switched off is never visible.
// Seen from above (the window's view), it covers its bounds in the outline of its `shape`: a box,
// a round (sphere or cylinder), or an arrow pointing along the object's forward direction. In 3D
// it is its `mesh` (assets/meshes/<name>.json, in the object's own space) in its material's colour,
// or without one the box of its bounds.
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Math.h"
#include "platform/engine/Behaviour.h"
#include "platform/render/Material.h"

namespace engine {

class Renderer : public Behaviour {
  public:
    enum class Shape { Box, Round, Arrow };

    static void Describe(Fields<Renderer>& f);

    // Shared with every other user of the same material assets.
    const std::vector<Material>& materials() const { return materials_; }
    void SetMaterials(std::vector<Material> materials) { materials_ = std::move(materials); }
    Vector3 boundsCenter() const { return boundsCenter_; }
    Vector3 boundsSize() const { return boundsSize_; }
    void SetBoundsSize(Vector3 size) { boundsSize_ = size; }
    Shape shape() const { return shape_; }
    const std::string& mesh() const { return mesh_; }

    bool IsVisibleToAnyCamera() const;

  private:
    std::vector<Material> materials_;
    Vector3 boundsCenter_;
    Vector3 boundsSize_ = Vector3::one();
    Shape shape_ = Shape::Box;
    std::string mesh_;
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::Renderer::Shape> {
    static constexpr std::pair<const char*, engine::Renderer::Shape> values[] = {
        {"Box", engine::Renderer::Shape::Box},
        {"Round", engine::Renderer::Shape::Round},
        {"Arrow", engine::Renderer::Shape::Arrow},
    };
};
