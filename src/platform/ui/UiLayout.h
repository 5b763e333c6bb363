#pragma once
// Where UI elements sit on a screen. Every root object is a canvas covering the screen, laid out
// in canvas units: the canvas is kReferenceHeight units high whatever the screen's height (and as
// wide as the screen's shape makes it), so a layout anchored to the edges keeps its look on any
// window size. An object with a RectTransform is placed in its parent's rectangle (see
// RectTransform); an object without one takes its parent's rectangle as it is.
#include <functional>
#include <vector>

#include "platform/base/Math.h"

namespace engine {

class GameObject;

// A rectangle of screen pixels, from the top left.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(float px, float py) const {
        return width > 0 && height > 0 && px >= x && px < x + width && py >= y && py < y + height;
    }
    bool operator==(const ScreenRect&) const = default;
};

struct UiNode {
    GameObject* object = nullptr;
    ScreenRect rect;
    // Screen pixels per unit of the object's own layout (font sizes are in those units).
    float pixelsPerUnit = 1;
};

// Whether a click at an element's place stops there: it shows an image or is a button. What a
// click there does is the nearest button at or above it, if any.
bool IsHitTarget(const GameObject& object);

class UiLayout {
  public:
    static constexpr float kReferenceHeight = 720;

    UiLayout(float screenWidth, float screenHeight);

    // Visits every active object below the roots (roots included), parents before children and
    // siblings in order: the order they are drawn in, the last one on top.
    void Walk(const std::vector<GameObject*>& roots,
              const std::function<void(const UiNode&)>& visit) const;
    // The screen rectangle of one object.
    ScreenRect RectOf(const GameObject& object) const;

  private:
    // A rectangle in a parent's units (y up) and the mapping of those units to canvas units.
    struct Frame {
        float x = 0, y = 0, width = 0, height = 0;
        Vector2 offset;
        Vector2 scale{1, 1};
    };
    Frame Canvas() const;
    static Frame Place(const Frame& parent, const GameObject& object);
    ScreenRect ToScreen(const Frame& frame) const;
    void WalkFrom(GameObject& object, const Frame& parent,
                  const std::function<void(const UiNode&)>& visit) const;

    float screenWidth_, screenHeight_;
    float pixelsPerCanvasUnit_;
};

}  // namespace engine
