/*
 * Flattens the object trees under the given roots into screen-space shapes, then paints them from
 * the lowest top to the highest inside one clipped rectangle. Draw fixes the area, scale and
 * centre first, because Collect converts each shape with ToScreen as it finds it. Collect walks a
 * tree depth first and appends to the shared item list, which Draw then sorts, culls and paints.
 * The number of corners tells the painting loop what an item is: one for a circle, more for a
 * polygon.
 */
#include "platform/window/WorldView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Renderer.h"
#include "platform/vehiclekit/Driver.h"
#include "platform/vehiclekit/GameController.h"
#include "platform/vehiclekit/PedestrianController.h"

namespace engine {

namespace {

constexpr Color kBlock{0.55f, 0.55f, 0.58f, 1};
constexpr Color kBody{0.55f, 0.75f, 0.95f, 1};
constexpr Color kTrigger{1.0f, 0.72f, 0.1f, 0.3f};
constexpr Color kTriggerEdge{1.0f, 0.72f, 0.1f, 0.9f};
constexpr Color kVehicle{0.91f, 0.71f, 0.09f, 1};
constexpr Color kPedestrian{0.88f, 0.63f, 0.44f, 1};
constexpr Color kKnockedDown{0.55f, 0.1f, 0.1f, 1};
constexpr Color kDriver{0.18f, 0.42f, 0.87f, 1};
constexpr Color kEdge{0.1f, 0.1f, 0.1f, 0.8f};
constexpr Color kPlainRenderer{0.7f, 0.7f, 0.7f, 1};
// In world units: at 10 pixels per unit the driver's circle has a radius of 6 pixels.
constexpr float kDriverRadius = 0.6f;

// An emission colour near black counts as off; alpha plays no part.
bool Lit(Color c) {
    return c.r + c.g + c.b > 0.01f;
}

// The first material alone decides the colour, whatever others the renderer has.
Color RendererColor(const Renderer& renderer) {
    if (renderer.materials().empty())
        return kPlainRenderer;
    const Material& material = renderer.materials().front();
    if (material.HasColor(Material::kEmissionColor) &&
        Lit(material.GetColor(Material::kEmissionColor))) {
        Color lit = material.GetColor(Material::kEmissionColor);
        // The lamp is painted opaque whatever alpha its emission colour carries.
        lit.a = 1;
        return lit;
    }
    return material.HasColor(Material::kColor) ? material.color() : kPlainRenderer;
}

// The footprint of a box seen from above: its corners in x and z.
std::vector<Vector3> Footprint(const WorldShape& box) {
    // The corners run round the outline, so neighbours in the list share a side, as AlongTheAxes
    // and the polygon calls need. The y half extent is not used: an unrotated box with half
    // extents (2, 1, 3) gives corners at x ±2 and z ±3 from its centre.
    const Vector3 x = box.axes[0] * box.halfExtents.x;
    const Vector3 z = box.axes[2] * box.halfExtents.z;
    return {box.center - x - z, box.center + x - z, box.center + x + z, box.center - x + z};
}

// Whether a four-cornered outline is a rectangle with its sides along the screen's axes, which
// is drawn as a rectangle: much cheaper than two triangles on the software renderer.
bool AlongTheAxes(const std::vector<Point2>& corners) {
    constexpr float kTolerance = 0.01f;  // pixels
    if (corners.size() != 4)
        return false;
    // Each side, the closing one from corner 3 to 0 included, must keep its x or its y. (10,10),
    // (30,10), (30,20), (10,20) passes; a side from (10,10) to (30,12) fails.
    for (std::size_t i = 0; i < 4; ++i) {
        const Point2 a = corners[i], b = corners[(i + 1) % 4];
        if (std::abs(a.x - b.x) > kTolerance && std::abs(a.y - b.y) > kTolerance)
            return false;
    }
    return true;
}

}  // namespace

// The y of centre_ holds a world z, and the minus turns it over because window y grows downwards.
// In a 1600 by 900 area at the origin with 10 pixels per unit, a point 5 right of and 3 above the
// centre lands at (850, 420).
Point2 WorldView::ToScreen(Vector3 world) const {
    return {area_.x + area_.width / 2 + (world.x - centre_.x) * pixelsPerUnit_,
            area_.y + area_.height / 2 - (world.z - centre_.y) * pixelsPerUnit_};
}

// An inactive object hides its whole subtree, since its children are never reached.
void WorldView::Collect(GameObject& object, bool camerasOn, PoseHistory& history) {
    if (!object.activeSelf())
        return;
    const Renderer* renderer = nullptr;
    std::vector<const Collider*> colliders;
    const PedestrianController* pedestrian = nullptr;
    const Driver* driver = nullptr;
    for (const auto& component : object.Components()) {
        Component* c = component.get();
        if (auto* r = dynamic_cast<Renderer*>(c)) {
            // Noted even when disabled: having a renderer at all keeps the object's colliders from
            // being drawn.
            renderer = r;
        } else if (auto* collider = dynamic_cast<Collider*>(c)) {
            if (collider->enabled())
                colliders.push_back(collider);
        } else if (auto* p = dynamic_cast<PedestrianController*>(c)) {
            pedestrian = p;
        } else if (auto* d = dynamic_cast<Driver*>(c)) {
            driver = d;
        }
    }
    const Transform& transform = object.transform();
    // Tracking comes before the pose is asked for, so that a body met for the first time is
    // already known to the history.
    if (object.GetComponent<Rigidbody>())
        history.Track(transform);
    const Pose pose = history.Drawn(transform);
    auto addShape = [&](const WorldShape& shape, Color fill, Color outline, bool arrow) {
        Item item;
        item.fill = fill;
        item.outline = outline;
        if (shape.kind == WorldShape::Kind::Sphere) {
            item.corners = {ToScreen(shape.center)};
            item.radius = shape.radius * pixelsPerUnit_;
            item.top = shape.center.y + shape.radius;
        } else if (arrow) {
            // The tip lies ahead on the shape's z axis and the two tail corners behind it: half
            // extents x 1 and z 2 put the tip 2 units forward and the tail 2 back, 1 to either
            // side.
            const Vector3 forward = shape.axes[2] * shape.halfExtents.z;
            const Vector3 side = shape.axes[0] * shape.halfExtents.x;
            item.corners = {ToScreen(shape.center + forward),
                            ToScreen(shape.center - forward + side),
                            ToScreen(shape.center - forward - side)};
            item.top = shape.center.y + shape.halfExtents.y;
        } else {
            for (const Vector3& corner : Footprint(shape))
                item.corners.push_back(ToScreen(corner));
            item.top = shape.center.y + shape.halfExtents.y;
        }
        items_.push_back(std::move(item));
    };
    if (renderer && renderer->enabled() && (!camerasOn || renderer->IsVisibleToAnyCamera())) {
        // The bounds' centre is an offset in the object's own frame, so it turns with the pose
        // before being added.
        const Vector3 centre = pose.position + pose.rotation * renderer->boundsCenter();
        const Vector3 half = renderer->boundsSize() * 0.5f;
        const Renderer::Shape kind = renderer->shape();
        // A round takes the larger horizontal half: bounds of size (4, 1, 6) give radius 3.
        const WorldShape shape = kind == Renderer::Shape::Round
                                     ? WorldShape::Sphere(centre, std::max(half.x, half.z))
                                     : WorldShape::Box(centre, pose.rotation, half);
        addShape(shape, RendererColor(*renderer), kEdge, kind == Renderer::Shape::Arrow);
    } else if (!renderer) {
        for (const Collider* collider : colliders) {
            const WorldShape shape = collider->ShapeAt(pose.position, pose.rotation);
            // The order of the cases matters: a pedestrian's trigger collider still gets the
            // pedestrian's colour, and a trigger on a vehicle the trigger's.
            if (pedestrian) {
                addShape(shape, pedestrian->ragdoll() ? kKnockedDown : kPedestrian, kEdge, false);
            } else if (collider->isTrigger()) {
                addShape(shape, kTrigger, kTriggerEdge, false);
            } else if (object.CompareTag("Vehicle")) {
                addShape(shape, kVehicle, kEdge, false);
            } else {
                addShape(shape, collider->attachedRigidbody() ? kBody : kBlock, kEdge, false);
            }
        }
    }
    // Added on top of any renderer or collider shape of the same object.
    if (driver && !driver->seated())
        addShape(WorldShape::Sphere(pose.position, kDriverRadius), kDriver, kEdge, false);
    for (const auto& child : object.children())
        Collect(*child, camerasOn, history);
}

void WorldView::Draw(Engine& engine, Painter& painter, const std::vector<GameObject*>& roots,
                     const ScreenRect& area, PoseHistory& history, float visibleHeight) {
    area_ = area;
    // An area 900 pixels high showing 90 units gives 10 pixels per unit, used for both directions.
    pixelsPerUnit_ = area.height / visibleHeight;
    const std::vector<Camera*> cameras = engine.Module<RenderWorld>().Cameras();
    centre_ = {0, 0};
    if (GameController* controller = GameController::Instance(engine)) {
        if (const GameObject* player = controller->player()) {
            // The drawn pose is used rather than the transform's own position, so the centre moves
            // in step with the player's shape.
            const Vector3 at = history.Drawn(player->transform()).position;
            centre_ = {at.x, at.z};
        }
    } else if (!cameras.empty()) {
        const Vector3 at = cameras.front()->transform().position();
        centre_ = {at.x, at.z};
    }
    items_.clear();
    for (GameObject* root : roots) {
        if (root->activeInHierarchy())
            Collect(*root, shows_ == Shows::SeenByCameras && !cameras.empty(), history);
    }
    // Stable, so shapes with equal tops keep the order of the walk and overlapping ones do not
    // swap from frame to frame.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return a.top < b.top; });
    painter.SetClip(area);
    painter.FillRect(area, kGround);
    const float left = area.x, top = area.y;
    // These are the right and bottom edges, not sizes: x 1200 and width 300 give w 1500.
    const float w = area.x + area.width, h = area.y + area.height;
    for (const Item& item : items_) {
        if (item.corners.size() == 1) {
            const Point2 c = item.corners.front();
            // Skipped only when wholly outside; a circle crossing the edge is painted and the clip
            // trims it.
            if (c.x + item.radius < left || c.x - item.radius > w || c.y + item.radius < top ||
                c.y - item.radius > h)
                continue;
            painter.FillCircle(c, item.radius, item.fill);
            continue;
        }
        auto [minX, maxX] =
            std::minmax_element(item.corners.begin(), item.corners.end(),
                                [](const Point2& a, const Point2& b) { return a.x < b.x; });
        auto [minY, maxY] =
            std::minmax_element(item.corners.begin(), item.corners.end(),
                                [](const Point2& a, const Point2& b) { return a.y < b.y; });
        if (maxX->x < left || minX->x > w || maxY->y < top || minY->y > h)
            continue;
        // The bounding box can stand in for the polygon here, as its corners match within the
        // tolerance.
        if (AlongTheAxes(item.corners)) {
            const ScreenRect rect{minX->x, minY->y, maxX->x - minX->x, maxY->y - minY->y};
            painter.FillRect(rect, item.fill);
            if (item.outline.a > 0)
                painter.OutlineRect(rect, item.outline, 1);
            continue;
        }
        painter.FillPolygon(item.corners, item.fill);
        if (item.outline.a > 0)
            painter.OutlinePolygon(item.corners, item.outline);
    }
    // Lifted so that what is painted next can reach the whole window.
    painter.SetClip(std::nullopt);
}

}  // namespace engine
