/*
 * Answers whether an enabled camera sees this object by handing each one in RenderWorld a bounding
 * sphere, stopping at the first that does.
 */
#include "platform/render/Renderer.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"

namespace engine {

void Renderer::Describe(Fields<Renderer>& f) {
    f.Add("materials", &Renderer::materials_)
        .Add("boundsCenter", &Renderer::boundsCenter_)
        .Add("boundsSize", &Renderer::boundsSize_)
        .Add("shape", &Renderer::shape_)
        .Add("mesh", &Renderer::mesh_);
}

bool Renderer::IsVisibleToAnyCamera() const {
    if (!isActiveAndEnabled())
        return false;
    // The centre offset turns with the object; the sphere needs no turning.
    const Vector3 center = transform().position() + transform().rotation() * boundsCenter_;
    // Half the box's diagonal, so the corners are covered: a unit box gives about 0.87.
    const float radius = boundsSize_.Magnitude() * 0.5f;
    for (const Camera* camera : engine().Module<RenderWorld>().Cameras()) {
        if (camera->Sees(center, radius))
            return true;
    }
    return false;
}

}  // namespace engine
