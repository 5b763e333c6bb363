#pragma once
// What the platform puts over the game: the stand-in adverts (banners as strips at their places,
// a full-screen advert covering everything with "Test advert", its network, format and unit, a
// countdown while a rewarded video runs and a close button that ends it early, paying nothing)
// and native alert boxes as a dialog with an OK button. While a full-screen advert or an alert is
// up, it takes every click.
#include "platform/ui/UiLayout.h"
#include "platform/window/Painter.h"

namespace engine {

class Engine;

class Overlays {
  public:
    // Draws what the engine's ad networks and Android bridge show.
    void Draw(Engine& engine, Painter& painter, int width, int height);
    // A press at these pixels: true when an overlay took it.
    bool Press(Engine& engine, float x, float y);

  private:
    ScreenRect close_;  // the full-screen advert's close button, as last drawn
    ScreenRect ok_;     // the alert's OK button
    bool blocking_ = false;
};

}  // namespace engine
