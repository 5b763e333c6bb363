/*
 * Draws the scene in two stages: Collect walks the active objects and sorts what it finds into
 * this frame's lists, then Draw sends those lists to OpenGL, solid things before see-through ones.
 * Boxes that seem to stay put go to statics_, which Draw compares with baked_, the set the merged
 * batches were made from; Rebake runs when the two differ. Renderers that Rebake finds changed
 * enter moving_, which steers Collect from the next frame on. Objects and camera alike take their
 * poses from the same PoseHistory.
 */
#include "platform/window/ChaseView.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <unordered_map>

#include "platform/base/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/res/Texture.h"
#include "platform/vehiclekit/Driver.h"
#include "platform/vehiclekit/PedestrianController.h"

namespace engine {

namespace {

// The attribute locations must match those GlMesh sets up. iModel is a mat4 and takes four of
// them, 6 to 9, which is why iColor starts at 10. aPaint chooses how far the instance's colour
// tints the vertex: 0 keeps the vertex's own colour, 1 multiplies the two. Normals go through the
// model matrix itself, which keeps a box's axis-aligned normals right even when its sides are
// scaled differently.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in float aPaint;
layout(location = 5) in float aTextured;
layout(location = 6) in mat4 iModel;
layout(location = 10) in vec4 iColor;
layout(location = 11) in float iGlow;
uniform mat4 uViewProjection;
uniform vec3 uSun;
out vec3 vWorld;
out float vSunlight;
out vec4 vColor;
out vec2 vUv;
out float vTextured;
out float vGlow;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // Once a corner, not once a pixel: the faces are flat, so it is the same on the whole face.
    vSunlight = max(dot(normalize(mat3(iModel) * aNormal), uSun), 0.0);
    vColor = mix(aColor, aColor * iColor, aPaint);
    vColor.a = aColor.a * iColor.a;
    vUv = aUv;
    vTextured = aTextured;
    vGlow = iGlow;
    gl_Position = uViewProjection * world;
}
)";

// Mode 0 lights and fogs the surface; mode 1 is a shadow: dark in the middle of its square,
// fading out to its edge.
const char* kFragmentShader = R"(#version 330 core
in vec3 vWorld;
in float vSunlight;
in vec4 vColor;
in vec2 vUv;
in float vTextured;
in float vGlow;
uniform sampler2D uTexture;
uniform vec3 uCamera;
uniform vec3 uFogColor;
uniform vec2 uFog;
uniform int uMode;
out vec4 outColor;
void main() {
    if (uMode == 1) {
        float d = length(vUv * 2.0 - 1.0);
        outColor = vec4(0.0, 0.0, 0.0, 0.45 * (1.0 - smoothstep(0.35, 1.0, d)));
        return;
    }
    vec4 base = vColor * mix(vec4(1.0), texture(uTexture, vUv), vTextured);
    float fog = clamp((distance(vWorld, uCamera) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
    vec3 lit;
    if (vGlow > 0.5) {
        lit = base.rgb;
        fog *= 0.4;
    } else {
        lit = base.rgb * (0.5 + 0.6 * vSunlight);
    }
    outColor = vec4(mix(lit, uFogColor, fog), base.a);
}
)";

constexpr Color kFog{0.74f, 0.82f, 0.9f, 1};
// Distances from the camera. Up to 140 there is no fog and from 420 a lit surface is all fog; at
// 280 the share is (280 - 140) / (420 - 140) = 0.5, or 0.2 for a glowing surface, which stays
// visible further off.
constexpr float kFogStart = 140, kFogEnd = 420;
constexpr float kVolumeAlpha = 0.28f;
constexpr float kShadowMargin = 1.25f;  // a shadow reaches a little past its footprint

// Packs the id into one number, the index in the upper 32 bits: index 2 with generation 5 gives
// 0x200000005. Keys can outlive their renderer in moving_ and baked_ without a pointer being left
// to it.
std::uint64_t KeyOf(const Object& object) {
    const ObjectId id = object.Id();
    return (std::uint64_t{id.index} << 32) | id.generation;
}

// An emission colour that is practically black counts as a lamp switched off.
bool Lit(Color c) {
    return c.r + c.g + c.b > 0.01f;
}

// The renderer's colour and whether it glows: a lamp's emission colour while it is set.
Color ColorOf(const Renderer& renderer, bool& glows) {
    glows = false;
    // Only the first material counts; without one, or without a colour in it, the surface is a
    // light grey.
    if (renderer.materials().empty())
        return {0.7f, 0.7f, 0.7f, 1};
    const Material& material = renderer.materials().front();
    if (material.HasColor(Material::kEmissionColor) &&
        Lit(material.GetColor(Material::kEmissionColor))) {
        glows = true;
        Color c = material.GetColor(Material::kEmissionColor);
        c.a = 1;
        return c;
    }
    return material.HasColor(Material::kColor) ? material.color() : Color{0.7f, 0.7f, 0.7f, 1};
}

Instance3D InstanceOf(const Matrix4& model, Color color, bool glow) {
    return {model, {color.r, color.g, color.b, color.a}, glow ? 1.0f : 0.0f};
}

std::vector<Vertex3D> ShadowSquare() {
    // A unit square on the ground, its corners' texture coordinates from 0 to 1.
    std::vector<Vertex3D> v;
    const float c[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    // With x to the right and z up the page, both triangles run clockwise, which Draw declares to
    // be the front. Shadows are drawn while back faces are still culled, so the opposite order
    // would make them disappear.
    const int order[6] = {0, 2, 1, 0, 3, 2};
    for (int k : order) {
        v.push_back({{c[k][0], 0, c[k][1]},
                     {0, 1, 0},
                     {1, 1, 1, 1},
                     {c[k][0] + 0.5f, c[k][1] + 0.5f},
                     0,
                     0});
    }
    return v;
}

}  // namespace

// Textures are compared by pointer, so a different texture object counts as a change even if its
// pixels are the same.
bool ChaseView::StaticBox::operator==(const StaticBox& o) const {
    return renderer == o.renderer && pose.position == o.pose.position &&
           pose.rotation == o.pose.rotation && size == o.size && color == o.color &&
           texture == o.texture;
}

ChaseView::ChaseView(std::string assetsDirectory)
    : assets_(std::move(assetsDirectory)), program_(kVertexShader, kFragmentShader) {
    std::vector<Vertex3D> unit;
    AppendBox(unit, Matrix4{}, Vector3::one(), Color::white());
    // Full paint lets each instance's colour tint this shared white box.
    for (Vertex3D& v : unit)
        v.paint = 1;
    box_.SetVertices(unit);
    shadow_.SetVertices(ShadowSquare());
}

// Loads a mesh the first time its name is drawn. A file that cannot be read leaves an empty mesh
// under the name, so it is neither opened nor reported again. The meshes are held by pointer, so a
// returned reference stays good when others are added.
GlMesh& ChaseView::MeshNamed(const std::string& name) {
    auto at = meshes_.find(name);
    if (at != meshes_.end())
        return *at->second;
    auto mesh = std::make_unique<GlMesh>();
    try {
        mesh->SetVertices(ReadMeshFile(assets_ + "/meshes/" + name + ".json"));
    } catch (const std::exception& e) {
        // Drawn as nothing rather than failing every frame.
        if (badMeshes_.insert(name).second)
            log().Error(std::string("3D view: ") + e.what());
    }
    return *meshes_.emplace(name, std::move(mesh)).first->second;
}

void ChaseView::AddShadow(const GameObject& object, const Pose& pose) {
    float halfX = 0.4f, halfZ = 0.4f;
    for (const auto& component : object.Components()) {
        if (const auto* collider = dynamic_cast<const Collider*>(component.get())) {
            // Measured at the origin without rotation, so the half sizes lie along the object's
            // own axes. The first collider decides; an object without one keeps 0.4 each way. A
            // box with halves 1 and 2 gets a shadow of 2.5 by 5 after the margin.
            const WorldShape shape = collider->ShapeAt({}, Quaternion::identity());
            halfX = shape.kind == WorldShape::Kind::Box ? shape.halfExtents.x : shape.radius;
            halfZ = shape.kind == WorldShape::Kind::Box ? shape.halfExtents.z : shape.radius;
            break;
        }
    }
    Quaternion flat = pose.rotation;
    // Keeps only the turn about the vertical, so a leaning or rolling body still casts a level
    // shadow. A heading that points almost straight up or down has no length left once flattened
    // and cannot be normalised, so the pose's own rotation stays.
    Vector3 heading = pose.rotation * Vector3::forward();
    heading.y = 0;
    if (heading.Magnitude() > 1e-4f)
        flat = Quaternion::LookRotation(heading.Normalized());
    // Shadows lie at this fixed world height, whatever the height of the body.
    const Vector3 at{pose.position.x, 0.08f, pose.position.z};
    shadows_.push_back(InstanceOf(
        Matrix4::Pose(at, flat, {2 * halfX * kShadowMargin, 1, 2 * halfZ * kShadowMargin}),
        Color::black(), false));
}

// Walks the tree depth first. onBody and lying are passed by value, so what one object sets
// reaches its descendants but not its siblings: the parts of a car count as on a body, and the
// parts of a knocked-down figure lie down with it.
void ChaseView::Collect(GameObject& object, const PoseHistory& history, bool onBody, bool lying) {
    // Leaves out the whole subtree. Testing the object's own flag is enough, because Draw has
    // checked the root's ancestors and each parent is tested on the way down.
    if (!object.activeSelf())
        return;
    const Renderer* renderer = nullptr;
    const Collider* trigger = nullptr;
    bool body = false, shadow = false;
    for (const auto& component : object.Components()) {
        Component* c = component.get();
        if (auto* r = dynamic_cast<Renderer*>(c)) {
            renderer = r;
        } else if (auto* collider = dynamic_cast<Collider*>(c)) {
            // The first enabled trigger is the one shown.
            if (collider->enabled() && collider->isTrigger() && !trigger)
                trigger = collider;
        } else if (dynamic_cast<Rigidbody*>(c)) {
            body = true;
            shadow = true;
        } else if (auto* pedestrian = dynamic_cast<PedestrianController*>(c)) {
            lying = pedestrian->ragdoll();
            shadow = true;
        } else if (auto* driver = dynamic_cast<Driver*>(c)) {
            shadow = shadow && !driver->seated();
        }
    }
    // A seated driver rides inside the vehicle, which casts the shadow.
    if (const Driver* driver = object.GetComponent<Driver>(); driver && driver->seated())
        shadow = false;
    onBody = onBody || body;
    const Pose pose = history.Drawn(object.transform());
    if (shadow)
        AddShadow(object, pose);
    if (renderer && renderer->enabled()) {
        bool glows = false;
        const Color color = ColorOf(*renderer, glows);
        if (!renderer->mesh().empty()) {
            Quaternion rotation = pose.rotation;
            Vector3 position = pose.position;
            if (lying) {
                // Face up on the ground, the head where the feet stood.
                rotation = rotation * Quaternion::AngleAxis(-90, Vector3::right());
                position = position + Vector3::up() * 0.15f;
            }
            meshInstances_[renderer->mesh()].push_back(
                InstanceOf(Matrix4::Pose(position, rotation), color, glows));
        } else {
            const Vector3 centre = pose.position + pose.rotation * renderer->boundsCenter();
            const std::uint64_t key = KeyOf(*renderer);
            // These are kept out of the merged set because one change in that set makes the
            // buffers of all batches again. moving_ is never emptied, so a box that has once
            // changed remains an instance even when it comes to rest.
            if (onBody || trigger || glows || moving_.contains(key)) {
                boxes_.push_back(
                    InstanceOf(Matrix4::Pose(centre, pose.rotation, renderer->boundsSize()), color,
                               glows || trigger));
            } else {
                const auto& materials = renderer->materials();
                // Only merged boxes carry their texture; a box drawn as an instance shows its
                // plain colour.
                statics_.push_back({key,
                                    {centre, pose.rotation},
                                    renderer->boundsSize(),
                                    color,
                                    materials.empty() ? nullptr : materials.front().mainTexture()});
            }
        }
        if (trigger) {
            const WorldShape shape = trigger->ShapeAt(pose.position, pose.rotation);
            if (shape.kind == WorldShape::Kind::Box) {
                // Half extents are doubled because the box mesh is one unit wide: a half of 3
                // scales it to 6. Triggers of other shapes get no volume.
                Matrix4 model = Matrix4::Pose(shape.center, pose.rotation, shape.halfExtents * 2);
                Color glow = color;
                glow.a = kVolumeAlpha;
                volumes_.push_back(InstanceOf(model, glow, true));
            }
        }
    }
    for (const auto& child : object.children())
        Collect(*child, history, onBody, lying);
}

void ChaseView::Rebake() {
    // A renderer that was merged and now stands elsewhere or looks different moves or changes:
    // it is an instance from now on, so that it does not make the buffers again every frame.
    std::unordered_map<std::uint64_t, const StaticBox*> before;
    // The map points into baked_, so it must be finished with before baked_ is assigned below.
    for (const StaticBox& box : baked_)
        before.emplace(box.renderer, &box);
    for (const StaticBox& box : statics_) {
        auto at = before.find(box.renderer);
        if (at != before.end() && !(*at->second == box))
            moving_.insert(box.renderer);
    }
    std::erase_if(statics_, [&](const StaticBox& box) { return moving_.contains(box.renderer); });
    // The changed boxes are already out of this copy, and Collect leaves them out of later lists,
    // so a scene that then stays still compares equal and is not merged again.
    baked_ = statics_;
    std::map<const Texture*, std::vector<Vertex3D>> byTexture;
    std::map<const Texture*, std::shared_ptr<const Texture>> textures;
    std::map<const Texture*, float> highest;
    for (const StaticBox& box : baked_) {
        // Tracks the highest top among the boxes sharing a texture, not counting their tilt: a box
        // centred at 5 with height 10 reaches 10. The entry starts at the first box's centre, so a
        // set wholly below 0 is ranked correctly too.
        float& top = highest.try_emplace(box.texture.get(), box.pose.position.y).first->second;
        top = std::max(top, box.pose.position.y + box.size.y / 2);
        // Zero stands for no tiling, for a box without a texture or with one that has no size.
        Vector2 tile{0, 0};
        if (box.texture && box.texture->width > 0 && box.texture->height > 0)
            tile = {box.texture->width / kTexelsPerUnit, box.texture->height / kTexelsPerUnit};
        AppendBox(byTexture[box.texture.get()], Matrix4::Pose(box.pose.position, box.pose.rotation),
                  box.size, box.color, tile);
        // Holds shared ownership beside the raw pointer used as key, so the batch keeps its
        // texture alive. Untextured boxes share the null key.
        textures[box.texture.get()] = box.texture;
    }
    batches_.clear();
    // The vertices already hold world positions and colours, but the shader still reads an
    // instance, so each batch gets one that changes nothing.
    const std::vector<Instance3D> once{InstanceOf(Matrix4{}, Color::white(), false)};
    for (auto& [key, vertices] : byTexture) {
        Batch batch{textures[key], std::make_unique<GlMesh>()};
        batch.mesh->SetVertices(vertices);
        batch.mesh->SetInstances(once);
        batches_.push_back(std::move(batch));
    }
    // The tallest first: what they hide behind them then fails the depth test before it is shaded,
    // which on a software rasteriser is most of a frame's cost.
    std::stable_sort(batches_.begin(), batches_.end(), [&](const Batch& a, const Batch& b) {
        return highest[a.texture.get()] > highest[b.texture.get()];
    });
}

void ChaseView::DrawInstances(GlMesh& mesh, const std::vector<Instance3D>& instances,
                              unsigned texture) {
    if (instances.empty())
        return;
    mesh.SetInstances(instances);
    // A mesh whose file could not be read ends here and is not counted as a draw call.
    if (mesh.empty())
        return;
    glBindTexture(GL_TEXTURE_2D, texture);
    mesh.Draw();
    ++drawCalls_;
}

void ChaseView::Draw(const std::vector<GameObject*>& roots, Camera& camera,
                     const PoseHistory& history, int width, int height) {
    statics_.clear();
    boxes_.clear();
    shadows_.clear();
    volumes_.clear();
    // Empties the lists but keeps the names and the memory, so the next frame fills them without
    // allocating afresh.
    for (auto& [name, instances] : meshInstances_)
        instances.clear();
    for (GameObject* root : roots) {
        if (root->activeInHierarchy())
            Collect(*root, history, false, false);
    }
    // The lists are compared in order, so a box added, removed or met at another place in the walk
    // also leads to a rebuild.
    if (statics_ != baked_)
        Rebake();

    drawCalls_ = 0;
    // Set before Projection() is asked for below. A window of no height gets 1 instead of a
    // division by zero.
    camera.SetAspect(height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1);
    const Pose eye = history.Drawn(camera.transform());
    viewProjection_ = camera.Projection() * Matrix4::View(eye.position, eye.rotation);

    glViewport(0, 0, width, height);
    glClearColor(kSky.r, kSky.g, kSky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    program_.Use();
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(program_.Uniform("uTexture"), 0);
    glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection_.m.data());
    glUniform3f(program_.Uniform("uCamera"), eye.position.x, eye.position.y, eye.position.z);
    // Points towards the sun and has length 1, as the shader's dot product expects. A face turned
    // straight to it is lit at 0.5 + 0.6 = 1.1 of its colour, one turned away at 0.5.
    const Vector3 sun = Vector3{0.35f, 0.85f, -0.4f}.Normalized();
    glUniform3f(program_.Uniform("uSun"), sun.x, sun.y, sun.z);
    glUniform3f(program_.Uniform("uFogColor"), kFog.r, kFog.g, kFog.b);
    glUniform2f(program_.Uniform("uFog"), kFogStart, kFogEnd);
    const int mode = program_.Uniform("uMode");
    glUniform1i(mode, 0);

    for (const Batch& batch : batches_) {
        glBindTexture(GL_TEXTURE_2D, textures_.Of(batch.texture));
        batch.mesh->Draw();
        ++drawCalls_;
    }
    const unsigned white = textures_.Of(nullptr);
    DrawInstances(box_, boxes_, white);
    for (auto& [name, instances] : meshInstances_)
        DrawInstances(MeshNamed(name), instances, white);

    // See-through things last, over what they lie on, without hiding each other.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Shadows go down before the volumes, so a glowing volume tints the shadow beneath it. The
    // mode must be back at 0 before the volumes, or they would be drawn as shadows.
    glUniform1i(mode, 1);
    DrawInstances(shadow_, shadows_, white);
    glUniform1i(mode, 0);
    // Both sides of a volume's faces are drawn, so it still shows when the camera is inside it.
    glDisable(GL_CULL_FACE);
    DrawInstances(box_, volumes_, white);
    // glClear obeys the depth mask, and the next Draw clears before it sets the mask; left off,
    // the old depths would stay and hide the new frame.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace engine
