#pragma once
// The HUD's minimap in the lower left corner of the 3D view: the streets round the player seen
// from above, north-up (WorldView, showing everything there rather than what the camera sees),
// in a frame; the player as a white pointer along its heading in the middle, and the destination
// as a dot in the edge marker's colour, or while it lies beyond the map as the edge marker's
// pointer at the map's edge.
#include <vector>

#include "platform/ui/UiLayout.h"
#include "platform/window/Painter.h"
#include "platform/window/PoseHistory.h"
#include "platform/window/WorldView.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

class Minimap {
  public:
    static constexpr float kVisibleHeight = 160;  // world units from its top to its bottom

    // Where it lies in a `width` x `height` frame.
    static ScreenRect Area(int width, int height);

    void Draw(Engine& engine, Painter& painter, const std::vector<GameObject*>& roots,
              PoseHistory& history, const Transform& player, const Transform* destination,
              int width, int height);

  private:
    WorldView view_{WorldView::Shows::Everything};
};

}  // namespace engine
