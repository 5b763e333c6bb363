#pragma once
// The 3D view of the world through the scene's camera, on OpenGL 3.3: one sun and ambient light,
// distance fog fading into the sky. Renderers with a mesh (buses, cars, figures) are drawn as
// instances of it in their material's colour, one draw call per mesh; a knocked-down pedestrian
// lies on the ground. The boxes of renderers that stay put (roads, pavements, buildings) are
// merged into one vertex buffer per texture, made again only when that set changes; a renderer
// seen to move or to change colour is drawn as an instance of a box from then on, as are those on
// bodies, lit lamps (in their glow) and trigger volumes' floors. Trigger volumes with a renderer
// (checkpoints, parking areas) show as see-through glowing boxes, and every body and pedestrian
// has a soft shadow under it. Everything that moves is drawn where the pose history puts it.
// Needs the window's GL context current.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Matrix4.h"
#include "platform/window/GlMesh.h"
#include "platform/window/GlProgram.h"
#include "platform/window/GlTextures.h"
#include "platform/window/MeshData.h"
#include "platform/window/PoseHistory.h"

namespace engine {

class Camera;
class GameObject;
class Renderer;
struct Texture;

class ChaseView {
  public:
    static constexpr Color kSky{0.55f, 0.74f, 0.92f, 1};

    // Throws std::runtime_error when the GL context cannot build its shaders.
    explicit ChaseView(std::string assetsDirectory);

    // Draws the scene of these roots through `camera` over `width` x `height` pixels.
    void Draw(const std::vector<GameObject*>& roots, Camera& camera, const PoseHistory& history,
              int width, int height);
    // Draw calls of the last Draw.
    int drawCalls() const { return drawCalls_; }
    // From the world to clip space in the last Draw, as the camera stood then.
    const Matrix4& viewProjection() const { return viewProjection_; }

  private:
    struct StaticBox {
        std::uint64_t renderer = 0;
        Pose pose;
        Vector3 size;
        Color color;
        std::shared_ptr<const Texture> texture;
        bool operator==(const StaticBox& o) const;
    };
    struct Batch {
        std::shared_ptr<const Texture> texture;
        std::unique_ptr<GlMesh> mesh;
    };
    void Collect(GameObject& object, const PoseHistory& history, bool onBody, bool lying);
    void AddShadow(const GameObject& object, const Pose& pose);
    void Rebake();
    GlMesh& MeshNamed(const std::string& name);
    void DrawInstances(GlMesh& mesh, const std::vector<Instance3D>& instances, unsigned texture);

    std::string assets_;
    GlProgram program_;
    GlTextures textures_;
    GlMesh box_, shadow_;
    std::map<std::string, std::unique_ptr<GlMesh>> meshes_;
    std::set<std::string> badMeshes_;  // told once

    // This frame's gathering.
    std::vector<StaticBox> statics_;
    std::vector<Instance3D> boxes_, shadows_, volumes_;
    std::map<std::string, std::vector<Instance3D>> meshInstances_;

    // The merged boxes as last made, and the renderers seen to change since.
    std::vector<StaticBox> baked_;
    std::vector<Batch> batches_;
    std::set<std::uint64_t> moving_;
    int drawCalls_ = 0;
    Matrix4 viewProjection_;
};

}  // namespace engine
