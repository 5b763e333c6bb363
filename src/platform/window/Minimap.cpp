/*
 * Draws a square map in layers: the world from above, the destination, the player's pointer, and
 * last the frame. Everything between the world and the frame is clipped to the square, and the
 * map's own view converts world places to pixels for both markers.
 */
#include "platform/window/Minimap.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/window/EdgeMarker.h"

namespace engine {

namespace {

constexpr Color kFrame{0.1f, 0.12f, 0.18f, 1};
constexpr Color kPlayer{1, 1, 1, 1};
constexpr Color kDotEdge{0.1f, 0.1f, 0.1f, 1};
constexpr float kMargin = 16;
constexpr float kShareOfHeight = 0.3f;
constexpr float kPlayerSize = 16;
constexpr float kDotRadius = 6;
constexpr float kPointerSize = 16;

}  // namespace

ScreenRect Minimap::Area(int width, int height) {
    // Sized by the frame's shorter side: at 1280 x 720 the side is 216, and the square starts at x
    // 16, y 488.
    const float side = std::round(static_cast<float>(std::min(width, height)) * kShareOfHeight);
    return {kMargin, static_cast<float>(height) - side - kMargin, side, side};
}

void Minimap::Draw(Engine& engine, Painter& painter, const std::vector<GameObject*>& roots,
                   PoseHistory& history, const Transform& player, const Transform* destination,
                   int width, int height) {
    const ScreenRect area = Area(width, height);
    view_.Draw(engine, painter, roots, area, history, kVisibleHeight);
    painter.SetClip(area);
    if (destination) {
        const Point2 at = view_.ToScreen(destination->position());
        // Half the pointer plus 2 pixels, so 10: a pointer centred on the inner rectangle's edge
        // stays whole inside the map. The inset passed to Place is 0 because this has already been
        // taken off.
        const float inset = kPointerSize / 2 + 2;
        const ScreenRect inner{area.x + inset, area.y + inset, area.width - 2 * inset,
                               area.height - 2 * inset};
        if (auto placement = EdgeMarker::Place(at, inner, 0)) {
            EdgeMarker::DrawPointer(painter, *placement, kPointerSize);
        } else {
            painter.FillCircle(at, kDotRadius + 2, kDotEdge);
            painter.FillCircle(at, kDotRadius, EdgeMarker::kColor);
        }
    }
    const Pose pose = history.Drawn(player);
    const Vector3 forward = pose.rotation * Vector3::forward();
    const float length = std::hypot(forward.x, forward.z);
    // Screen y runs down while the map's north is up, so z changes sign: facing +z gives (0, -1).
    // A player facing almost straight up or down has no usable heading and is shown pointing
    // north.
    const Vector2 heading =
        length > 1e-4f ? Vector2{forward.x / length, -forward.z / length} : Vector2{0, -1};
    EdgeMarker::DrawPointer(painter, {view_.ToScreen(pose.position), heading}, kPlayerSize,
                            kPlayer);
    // The clip is lifted before the frame, so that its outline is not cut at the map's edge.
    painter.SetClip(std::nullopt);
    painter.OutlineRect(area, kFrame, 2);
}

}  // namespace engine
