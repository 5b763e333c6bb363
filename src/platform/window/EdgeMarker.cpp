#include "platform/window/EdgeMarker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace engine {

namespace {

constexpr Color kOutline{0.1f, 0.1f, 0.1f, 0.9f};
constexpr Color kLabelBack{0, 0, 0, 0.6f};
constexpr float kPointerSize = 28;
constexpr float kLabelWidth = 70, kLabelHeight = 22;
constexpr int kLabelFontSize = 16;

}  // namespace

std::optional<EdgeMarker::Placement> EdgeMarker::Place(Point2 point, const ScreenRect& area,
                                                       float inset) {
    if (area.Contains(point.x, point.y))
        return std::nullopt;
    const float cx = area.x + area.width / 2, cy = area.y + area.height / 2;
    const float dx = point.x - cx, dy = point.y - cy;
    const float length = std::hypot(dx, dy);
    if (!(length > 0) || !std::isfinite(length))
        return std::nullopt;
    // The nearer of the two edges the line from the middle meets.
    const float halfWidth = std::max(area.width / 2 - inset, 0.0f);
    const float halfHeight = std::max(area.height / 2 - inset, 0.0f);
    float reach = std::numeric_limits<float>::infinity();
    if (dx != 0)
        reach = halfWidth / std::abs(dx);
    if (dy != 0)
        reach = std::min(reach, halfHeight / std::abs(dy));
    return Placement{{cx + dx * reach, cy + dy * reach}, {dx / length, dy / length}};
}

std::optional<EdgeMarker::Placement> EdgeMarker::Place(const Matrix4& viewProjection, Vector3 place,
                                                       const ScreenRect& area, float inset) {
    const float v[4] = {place.x, place.y, place.z, 1};
    float clip[4] = {0, 0, 0, 0};
    for (int row = 0; row < 4; ++row) {
        for (int k = 0; k < 4; ++k)
            clip[row] += viewProjection.at(row, k) * v[k];
    }
    const float x = clip[0], y = clip[1], w = clip[3];
    constexpr float kInFront = 1e-3f;  // clip w is the distance along the view
    if (w > kInFront) {
        return Place(
            {area.x + (x / w + 1) * 0.5f * area.width, area.y + (1 - y / w) * 0.5f * area.height},
            area, inset);
    }
    // Behind the camera: on the side it lies, in the lower half.
    float dx = x * area.width * 0.5f, dy = std::abs(y) * area.height * 0.5f;
    if (std::hypot(dx, dy) < 1e-6f)
        dx = 0, dy = 1;
    const float beyond = (area.width + area.height) / std::hypot(dx, dy);
    return Place({area.x + area.width / 2 + dx * beyond, area.y + area.height / 2 + dy * beyond},
                 area, inset);
}

void EdgeMarker::DrawPointer(Painter& painter, const Placement& placement, float size,
                             Color color) {
    const Vector2 d = placement.direction;
    const Point2 at = placement.at;
    const Point2 tip{at.x + d.x * size / 2, at.y + d.y * size / 2};
    const Point2 base{at.x - d.x * size / 2, at.y - d.y * size / 2};
    const float half = size * 0.3f;  // narrow, so that it plainly points
    const std::vector<Point2> corners{tip,
                                      {base.x - d.y * half, base.y + d.x * half},
                                      {base.x + d.y * half, base.y - d.x * half}};
    painter.FillPolygon(corners, color);
    painter.OutlinePolygon(corners, kOutline);
}

void EdgeMarker::Draw(Painter& painter, const Placement& placement, float metres) {
    DrawPointer(painter, placement, kPointerSize);
    // Inwards of the pointer, clear of it whichever way it points.
    const Vector2 d = placement.direction;
    const float away =
        kPointerSize / 2 + 4 + std::abs(d.x) * kLabelWidth / 2 + std::abs(d.y) * kLabelHeight / 2;
    const Point2 middle{placement.at.x - d.x * away, placement.at.y - d.y * away};
    const ScreenRect label{middle.x - kLabelWidth / 2, middle.y - kLabelHeight / 2, kLabelWidth,
                           kLabelHeight};
    painter.FillRect(label, kLabelBack);
    painter.DrawText(std::to_string(std::lround(metres)) + " m", label, kLabelFontSize,
                     Color::white());
}

}  // namespace engine
