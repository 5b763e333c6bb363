/*
 * Keeps the switched-on cameras in the order they were added, each at most once however often Add
 * is called.
 */
#include "platform/render/RenderWorld.h"

#include <algorithm>

#include "platform/render/Camera.h"

namespace engine {

void RenderWorld::Add(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end())
        cameras_.emplace_back(&camera);
}

void RenderWorld::Remove(Camera& camera) {
    std::erase(cameras_, Handle<Camera>(&camera));
}

std::vector<Camera*> RenderWorld::Cameras() const {
    std::vector<Camera*> cameras;
    for (const auto& handle : cameras_) {
        // A handle that yields null is skipped here, but its entry stays in the list.
        if (Camera* camera = handle.Get())
            cameras.push_back(camera);
    }
    return cameras;
}

}  // namespace engine
