#pragma once
// The desktop front-end (a module): at the end of every frame it draws the world, the UI over it
// and the platform's adverts and alerts over that into the window, writes a screenshot when one
// was asked for, shows the frame, and then takes the player's input: keys into the engine's input
// (Escape is the back key) and into the vehicle kit's controls, mouse clicks and taps onto the
// buttons they were drawn on, closing the window as quitting. The game never learns that a window
// is there. The world is seen in 3D through the scene's first camera (ChaseView); key C switches
// to the map, the scene from above (WorldView), and back. A scene without a camera, and a window
// without OpenGL (said once in the log), shows the map. Both views draw what moves between the
// last two physics steps (PoseHistory). Over the 3D view of a player, under the UI, lie the
// minimap and, while the player's destination is off screen, the edge marker pointing at it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/runner/Screenshots.h"
#include "platform/window/ChaseView.h"
#include "platform/window/KeyboardDriving.h"
#include "platform/window/Minimap.h"
#include "platform/window/Overlays.h"
#include "platform/window/Painter.h"
#include "platform/window/PoseHistory.h"
#include "platform/window/SdlWindow.h"
#include "platform/window/UiView.h"
#include "platform/window/WorldView.h"

union SDL_Event;

namespace engine {

class Camera;
class GameObject;
class ScriptRecorder;

class WindowFrontEnd : public EngineModule, public Screenshots {
  public:
    static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Throws std::runtime_error when no window can be opened. The 3D view's models and textures
    // are read from `assets`, those of the engine it is installed in.
    WindowFrontEnd(const SdlWindow::Options& options, const Assets& assets);
    // Draws the current state of the scenes into the window's back buffer.
    void Draw();
    // Whether the world shows in 3D now (else the map).
    bool showsThreeD() const;
    // Draw calls of the 3D view in the last frame drawn (0 for the map).
    int drawCalls() const { return chase_ && showsThreeD() ? chase_->drawCalls() : 0; }
    void RequestScreenshot(std::string path) override;
    bool ScreenshotPending() const override { return screenshotPath_.has_value(); }

    // From now on what the player does is recorded as script steps (null: no longer).
    void SetRecorder(ScriptRecorder* recorder);

    SdlWindow& window() { return window_; }
    void PhysicsStep() override;
    void EndOfFrame() override;

  private:
    static constexpr int kLabelFontSize = 16;
    // The immediate-mode labels of the frame (GuiLabels), over the UI.
    void DrawLabels();
    // The debug panel (DebugPanel.h) while F1 has it on.
    void DrawDebugPanel(int width, int height);
    void DrawWorld(const std::vector<GameObject*>& roots, int width, int height);
    // The minimap and the edge marker of the player's way, over the 3D view.
    void DrawGuides(const std::vector<GameObject*>& roots, int width, int height);
    // While the destination is off screen, its marker at the screen's edge, clear of the HUD's
    // panels (as the last frame drew them) and, in the 3D view, of the minimap.
    void MarkDestination(int width, int height);
    // The UI, labels, overlays and debug panel over the world.
    void DrawOver(const std::vector<GameObject*>& roots, int width, int height);
    // Whether the frame would look as the one last drawn (and noted as drawn now).
    bool LooksAsDrawn();
    Camera* SceneCamera() const;
    void WriteScreenshot();
    void PumpEvents();
    void Handle(const SDL_Event& event);
    void SetHeld(Input& input, KeyCode key, bool held);
    void PressAt(float x, float y);
    void MoveTo(float x, float y);
    void ReleaseAt(float x, float y);

    SdlWindow window_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<ChaseView> chase_;  // null without OpenGL
    PoseHistory history_;
    bool map_ = false;         // key C
    std::uint64_t drawn_ = 0;  // the fingerprint of the last frame drawn
    bool exposed_ = true;      // the window must be drawn again whatever it shows
    WorldView world_;
    Minimap minimap_;
    UiView ui_;
    Overlays overlays_;
    KeyboardDriving driving_;
    std::optional<std::string> screenshotPath_;
    engine::Handle<Button> pressed_;
    bool debugPanelOn_ = false;
    ScriptRecorder* recorder_ = nullptr;
};

}  // namespace engine
