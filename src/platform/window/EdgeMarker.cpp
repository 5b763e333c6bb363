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
constexpr float kPanelGap = 4;  // between the marker and a panel it was moved clear of

// The distance's box, inwards of the pointer, clear of it whichever way it points.
ScreenRect LabelRect(const EdgeMarker::Placement& placement) {
    const Vector2 d = placement.direction;
    const float away =
        kPointerSize / 2 + 4 + std::abs(d.x) * kLabelWidth / 2 + std::abs(d.y) * kLabelHeight / 2;
    const Point2 middle{placement.at.x - d.x * away, placement.at.y - d.y * away};
    return {middle.x - kLabelWidth / 2, middle.y - kLabelHeight / 2, kLabelWidth, kLabelHeight};
}

// Along one axis: the distances t from the middle `centre` at which a span [low, high] around
// centre + direction * t overlaps [from, to]: all (-inf, inf), none (empty), or between two.
struct Span {
    float low = -std::numeric_limits<float>::infinity();
    float high = std::numeric_limits<float>::infinity();
};

bool Narrow(Span& span, float centre, float direction, float low, float high, float from,
            float to) {
    if (std::abs(direction) < 1e-6f)
        return centre + high > from && centre + low < to;
    const float a = (from - high - centre) / direction, b = (to - low - centre) / direction;
    span.low = std::max(span.low, std::min(a, b));
    span.high = std::min(span.high, std::max(a, b));
    return span.low < span.high;
}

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

ScreenRect EdgeMarker::Bounds(const Placement& placement) {
    const ScreenRect label = LabelRect(placement);
    const float half = kPointerSize / 2;
    const float left = std::min(placement.at.x - half, label.x);
    const float top = std::min(placement.at.y - half, label.y);
    const float right = std::max(placement.at.x + half, label.x + label.width);
    const float bottom = std::max(placement.at.y + half, label.y + label.height);
    return {left, top, right - left, bottom - top};
}

EdgeMarker::Placement EdgeMarker::ClearOf(const Placement& placement, const ScreenRect& area,
                                          const std::vector<ScreenRect>& panels) {
    const Point2 centre{area.x + area.width / 2, area.y + area.height / 2};
    const Vector2 d = placement.direction;
    // The bounds' sides from the pointer's middle stay the same along the line.
    const ScreenRect bounds = Bounds(placement);
    const float left = bounds.x - placement.at.x, right = left + bounds.width;
    const float top = bounds.y - placement.at.y, bottom = top + bounds.height;
    float t = (placement.at.x - centre.x) * d.x + (placement.at.y - centre.y) * d.y;
    // Each move goes in; a move past one panel can meet another, at most once each.
    for (std::size_t round = 0; round <= panels.size(); ++round) {
        bool moved = false;
        for (const ScreenRect& panel : panels) {
            Span overlap;
            if (!Narrow(overlap, centre.x, d.x, left, right, panel.x - kPanelGap,
                        panel.x + panel.width + kPanelGap) ||
                !Narrow(overlap, centre.y, d.y, top, bottom, panel.y - kPanelGap,
                        panel.y + panel.height + kPanelGap))
                continue;
            if (overlap.low < t && t < overlap.high) {
                t = overlap.low;
                moved = true;
            }
        }
        if (!moved)
            break;
    }
    if (!(t > 0))
        return placement;
    return {{centre.x + d.x * t, centre.y + d.y * t}, d};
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
    const ScreenRect label = LabelRect(placement);
    painter.FillRect(label, kLabelBack);
    painter.DrawText(std::to_string(std::lround(metres)) + " m", label, kLabelFontSize,
                     Color::white());
}

}  // namespace engine
