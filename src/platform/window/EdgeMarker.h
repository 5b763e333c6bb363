#pragma once
// The marker for a place off screen: a pointer at the edge of the screen, on the line from the
// screen's middle towards the place, turned to point at it, with the distance beside it. A place
// behind the camera is shown in the screen's lower half, on its side, so that the pointer says
// "turn round" rather than "ahead". Where the HUD has a panel there, the marker comes in along
// that line until it is clear of it. The minimap uses the same pointer at its own edge.
#include <optional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Matrix4.h"
#include "platform/ui/UiLayout.h"
#include "platform/window/Painter.h"

namespace engine {

class EdgeMarker {
  public:
    static constexpr Color kColor{1.0f, 0.25f, 0.8f, 1};

    struct Placement {
        Point2 at;            // the pointer's middle, `inset` inside the area's edge
        Vector2 direction{};  // towards the place, in pixels (x right, y down), of length 1
    };

    // For a point in window pixels: nothing when it lies inside `area`.
    static std::optional<Placement> Place(Point2 point, const ScreenRect& area, float inset);
    // For a place in the world seen through `viewProjection` over `area`: nothing when it is in
    // front of the camera and inside the area.
    static std::optional<Placement> Place(const Matrix4& viewProjection, Vector3 place,
                                          const ScreenRect& area, float inset);

    // The placement moved in along its line from the middle of `area` until what Draw covers is
    // clear of every one of `panels`; unmoved where no place on that line is (under a panel
    // over the middle).
    static Placement ClearOf(const Placement& placement, const ScreenRect& area,
                             const std::vector<ScreenRect>& panels);
    // What Draw covers there: the pointer and the distance.
    static ScreenRect Bounds(const Placement& placement);

    // A pointer `size` pixels long there.
    static void DrawPointer(Painter& painter, const Placement& placement, float size,
                            Color color = kColor);
    // The pointer with the distance in metres written inwards of it.
    static void Draw(Painter& painter, const Placement& placement, float metres);
};

}  // namespace engine
