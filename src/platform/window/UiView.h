#pragma once
// The UI drawn over the scene, from the rect transforms (see UiLayout): images with their picture
// (the override picture while one is set), tint and filled part, texts, and buttons without an
// image of their own as plain grey keys so that they can be found; a pressed button is darker
// (a plain key lighter). Clicks and taps go to the
// topmost image or button under the pointer; an image that is not part of a button swallows them,
// as panels do.
#include <vector>

#include "platform/base/Handle.h"
#include "platform/ui/UiLayout.h"
#include "platform/window/Painter.h"

namespace engine {

class GameObject;
class Button;

class UiView {
  public:
    void Draw(Painter& painter, const std::vector<GameObject*>& roots, int width, int height);
    // The button that a click at these pixels reaches, as last drawn; null when none does.
    Button* ButtonAt(float x, float y) const;
    // Where images, buttons and texts were last drawn: the HUD's panels, keys and lines.
    const std::vector<ScreenRect>& Panels() const { return shown_; }

  private:
    struct Target {
        ScreenRect rect;
        Handle<GameObject> object;
    };
    // Hit targets of the last frame, bottom first.
    std::vector<Target> targets_;
    std::vector<ScreenRect> shown_;
};

}  // namespace engine
