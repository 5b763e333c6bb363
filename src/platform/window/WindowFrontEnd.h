#pragma once
// The desktop front-end (a module): at the end of every frame it draws the scene from above, the
// UI over it and the platform's adverts and alerts over that into the window, writes a screenshot
// when one was asked for, shows the frame, and then takes the player's input: keys into the
// engine's input (Escape is the back key) and into the vehicle kit's controls, mouse clicks and
// taps onto the buttons they were drawn on, closing the window as quitting. The game never learns
// that a window is there.
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/window/KeyboardDriving.h"
#include "platform/window/Overlays.h"
#include "platform/window/Painter.h"
#include "platform/window/SdlWindow.h"
#include "platform/window/UiView.h"
#include "platform/window/WorldView.h"

union SDL_Event;

namespace engine {

class WindowFrontEnd : public EngineModule {
  public:
    static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Throws std::runtime_error when no window can be opened.
    explicit WindowFrontEnd(const SdlWindow::Options& options);
    // Draws the current state of the scenes into the window's back buffer.
    void Draw();
    // The next frame drawn is also written to `path` as PNG; Screenshot() tells when it was.
    void RequestScreenshot(std::string path);
    bool ScreenshotPending() const { return screenshotPath_.has_value(); }

    SdlWindow& window() { return window_; }
    void EndOfFrame() override;

  private:
    static constexpr int kLabelFontSize = 16;
    // The immediate-mode labels of the frame (GuiLabels), over the UI.
    void DrawLabels();
    // The debug panel (DebugPanel.h) while F1 has it on.
    void DrawDebugPanel(int width, int height);
    void WriteScreenshot();
    void PumpEvents();
    void Handle(const SDL_Event& event);
    void PressAt(float x, float y);
    void ReleaseAt(float x, float y);

    SdlWindow window_;
    Painter painter_;
    WorldView world_;
    UiView ui_;
    Overlays overlays_;
    KeyboardDriving driving_;
    std::optional<std::string> screenshotPath_;
    engine::Handle<Button> pressed_;
    bool debugPanelOn_ = false;
};

}  // namespace engine
