#pragma once
// The scene seen from straight above: world x to the right, world z up the screen. Renderers are
// drawn in their material's colour (a lamp's emission colour while it is lit) in the outline of
// their shape, and, while any camera is on, only those the cameras see (a minimap's view shows
// them all: the streets behind the chase camera too). Colliders of objects
// without a renderer show what the physics knows: solid blocks grey, trigger volumes as
// see-through amber, the kit's vehicles, drivers and pedestrians in colours of their own. Lower
// things are drawn first. The view is centred on the player (the vehicle being driven, else the
// driver), else on the first camera, and shows `visibleHeight` units from top to bottom (the map
// kVisibleHeight). It draws into a rectangle of the window, the whole of it for the map or a
// corner for a minimap, nothing outside it; what moves is placed by the pose history.
#include <vector>

#include "platform/base/Math.h"
#include "platform/window/Painter.h"
#include "platform/window/PoseHistory.h"

namespace engine {

class Engine;
class GameObject;

class WorldView {
  public:
    static constexpr float kVisibleHeight = 90;
    static constexpr Color kGround{0.36f, 0.52f, 0.30f, 1};
    enum class Shows { SeenByCameras, Everything };

    explicit WorldView(Shows shows = Shows::SeenByCameras) : shows_(shows) {}

    // Draws the scene of these roots over `area` (window pixels), centred on the engine's player
    // (or its first camera).
    void Draw(Engine& engine, Painter& painter, const std::vector<GameObject*>& roots,
              const ScreenRect& area, PoseHistory& history, float visibleHeight = kVisibleHeight);

    // Where the view is centred, in world x and z (valid after Draw).
    Vector2 centre() const { return centre_; }
    // Where a point of the world shows in the last Draw (window pixels).
    Point2 ToScreen(Vector3 world) const;

  private:
    struct Item {
        std::vector<Point2> corners;  // a polygon, or (one point) the centre of a round
        float radius = 0;
        Color fill;
        Color outline{0, 0, 0, 0};
        float top = 0;  // height of the item's top: lower items are drawn first
    };
    void Collect(GameObject& object, bool camerasOn, PoseHistory& history);

    Shows shows_;
    Vector2 centre_;
    float pixelsPerUnit_ = 8;
    ScreenRect area_;
    std::vector<Item> items_;
};

}  // namespace engine
