/*
 * Runs the window's side of each frame: it draws the scene and the UI, then turns SDL events into
 * engine input and button clicks. EndOfFrame is the centre: it draws and presents unless the
 * picture seems unchanged, closes the recorder's frame, applies the driving keys and only then
 * reads events, so their effect is first drawn a frame later. Drawing goes from the world (3D view
 * or map) up through UI, labels, overlays and debug panel. While a recorder is set, clicks, keys
 * and quitting are also written down as script steps.
 */
#include "platform/window/WindowFrontEnd.h"

#include <SDL.h>

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/GuiLabels.h"
#include "platform/render/RenderWorld.h"
#include "platform/res/PngFile.h"
#include "platform/runner/DebugPanel.h"
#include "platform/runner/ScriptRecorder.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSteps.h"
#include "platform/vehiclekit/GameController.h"
#include "platform/window/EdgeMarker.h"

namespace engine {

namespace {

// The ranges map by offset, which needs KeyCode's letters and digits to be consecutive and in
// order: SDLK_c is 2 past SDLK_a and becomes KeyCode::A + 2. Keys not listed give nullopt, and
// Handle drops them.
std::optional<KeyCode> KeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        default:
            return std::nullopt;
    }
}

}  // namespace

// The painter is built from window_'s renderer, so window_ has to be declared before painter_ in
// the class. When ChaseView cannot be made the GL context stays in use, and the map is drawn
// through the UI layer.
WindowFrontEnd::WindowFrontEnd(const SdlWindow::Options& options, const Assets& assets)
    : window_(options), painter_(std::make_unique<Painter>(window_.renderer(), kFontPath)) {
    if (window_.threeD()) {
        try {
            chase_ = std::make_unique<ChaseView>(assets.root());
        } catch (const std::exception& e) {
            log().Warning(std::string("the 3D view is off, the map is drawn instead: ") + e.what());
        }
    } else if (!window_.noThreeD().empty()) {
        log().Warning("the 3D view is off, the map is drawn instead: " + window_.noThreeD());
    }
}

Camera* WindowFrontEnd::SceneCamera() const {
    const std::vector<Camera*> cameras = engine().Module<RenderWorld>().Cameras();
    return cameras.empty() ? nullptr : cameras.front();
}

// Has to agree with the choice in DrawWorld, because MarkDestination and LooksAsDrawn ask here
// which view is in use.
bool WindowFrontEnd::showsThreeD() const {
    return chase_ && !map_ && SceneCamera();
}

void WindowFrontEnd::DrawWorld(const std::vector<GameObject*>& roots, int width, int height) {
    history_.SetFraction(static_cast<float>(engine().time().fixedStepFraction()));
    if (Camera* camera = chase_ && !map_ ? SceneCamera() : nullptr) {
        history_.Track(camera->transform());
        chase_->Draw(roots, *camera, history_, width, height);
        // Clears the UI layer, not the GL frame: see-through, it lets the 3D view show once
        // ComposeUi lays it on top.
        painter_->Clear({0, 0, 0, 0});
        DrawGuides(roots, width, height);
        return;
    }
    world_.Draw(engine(), *painter_, roots,
                {0, 0, static_cast<float>(width), static_cast<float>(height)}, history_);
    MarkDestination(width, height);
}

void WindowFrontEnd::DrawGuides(const std::vector<GameObject*>& roots, int width, int height) {
    const GameController* controller = GameController::Instance(engine());
    const GameObject* player = controller ? controller->player() : nullptr;
    if (!player)
        return;
    minimap_.Draw(engine(), *painter_, roots, history_, player->transform(),
                  controller->destination(), width, height);
    MarkDestination(width, height);
}

void WindowFrontEnd::MarkDestination(int width, int height) {
    const GameController* controller = GameController::Instance(engine());
    const GameObject* player = controller ? controller->player() : nullptr;
    const Transform* destination = player ? controller->destination() : nullptr;
    if (!destination)
        return;
    constexpr float kInset = 40;  // clear of the window's edge, the distance beside it
    const ScreenRect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    const Vector3 place = destination->position();
    // Still the panels of the previous ui_.Draw, as the UI is drawn after the world. Copied, so
    // that the minimap's area, present only with the 3D view, can be added.
    std::vector<ScreenRect> panels = ui_.Panels();
    std::optional<EdgeMarker::Placement> placement;
    if (showsThreeD()) {
        placement = EdgeMarker::Place(chase_->viewProjection(), place, screen, kInset);
        panels.push_back(Minimap::Area(width, height));
    } else {
        placement = EdgeMarker::Place(world_.ToScreen(place), screen, kInset);
    }
    if (!placement)
        return;
    // Distance over the ground: with height dropped, an offset of (3, 10, 4) reads 5 and not about
    // 11.2. It starts from the player's place as drawn, so that the number fits the picture.
    Vector3 apart = place - history_.Drawn(player->transform()).position;
    apart.y = 0;
    EdgeMarker::Draw(*painter_, EdgeMarker::ClearOf(*placement, screen, panels), apart.Magnitude());
}

void WindowFrontEnd::Draw() {
    // A layer made anew brings a new renderer, while the painter was built on the old one, so it
    // is replaced before any drawing.
    if (window_.FitUiLayer())
        painter_ = std::make_unique<Painter>(window_.renderer(), kFontPath);
    const std::vector<GameObject*> roots = engine().scenes().Roots();
    const int width = window_.width(), height = window_.height();
    DrawWorld(roots, width, height);
    DrawOver(roots, width, height);
    window_.ComposeUi();
}

void WindowFrontEnd::DrawOver(const std::vector<GameObject*>& roots, int width, int height) {
    ui_.Draw(*painter_, roots, width, height);
    DrawLabels();
    overlays_.Draw(engine(), *painter_, width, height);
    DrawDebugPanel(width, height);
}

bool WindowFrontEnd::LooksAsDrawn() {
    // The 3D view moves all the time; a still map and a menu do not.
    if (showsThreeD() || exposed_)
        return false;
    const std::vector<GameObject*> roots = engine().scenes().Roots();
    const int width = window_.width(), height = window_.height();
    // The frame's drawing is run once more just to be reduced to one number. This includes
    // ui_.Draw, so click targets are renewed even on a frame that is then not drawn.
    painter_->BeginFingerprint();
    DrawWorld(roots, width, height);
    DrawOver(roots, width, height);
    const std::uint64_t fingerprint = painter_->EndFingerprint();
    const bool same = fingerprint == drawn_;
    // Stored whatever the answer, so ask once a frame: a second call would compare the frame with
    // itself and say true.
    drawn_ = fingerprint;
    return same;
}

void WindowFrontEnd::PhysicsStep() {
    history_.AfterStep();
}

void WindowFrontEnd::DrawLabels() {
    const GuiLabels* labels = engine().TryModule<GuiLabels>();
    if (!labels)
        return;
    // A copy, since it is sorted here. The sort is stable, so labels of equal depth keep their
    // order: depths 0, 5, 0 become 5, 0, 0 with the first 0 still ahead of the other.
    std::vector<GuiLabels::Label> ordered = labels->LastFrame();
    // Lower depths are drawn over higher ones.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.depth > b.depth; });
    for (const GuiLabels::Label& label : ordered) {
        const int size = label.style.fontSize > 0 ? label.style.fontSize : kLabelFontSize;
        painter_->DrawText(label.text,
                           {label.rect.x, label.rect.y, label.rect.width, label.rect.height}, size,
                           label.style.textColor);
    }
}

void WindowFrontEnd::DrawDebugPanel(int width, int height) {
    const DebugPanelSource& source = DebugPanel();
    if (!debugPanelOn_ || !source)
        return;
    constexpr int kLineHeight = 15;
    constexpr int kFontSize = 12;
    const std::vector<std::string> lines = source(engine());
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    painter_->FillRect({0, 0, w, h}, {0.02f, 0.03f, 0.05f, 0.85f});
    float y = 6;
    for (const std::string& line : lines) {
        // Only whole lines are drawn. In a window 720 high, the 47th line runs from 696 to 711;
        // the next would end at 726, so the rest is left out.
        if (y + kLineHeight > h)
            break;
        painter_->DrawText(line, {8, y, w - 16, kLineHeight}, kFontSize, Color::white(),
                           Painter::Align::Left);
        y += kLineHeight;
    }
}

void WindowFrontEnd::SetRecorder(ScriptRecorder* recorder) {
    recorder_ = recorder;
    driving_.SetRecorder(recorder);
}

// Only noted here: the next EndOfFrame takes the picture, and draws even an unchanged frame for
// it. A second request before then replaces the first.
void WindowFrontEnd::RequestScreenshot(std::string path) {
    screenshotPath_ = std::move(path);
}

void WindowFrontEnd::WriteScreenshot() {
    // Needs a path to be set, which EndOfFrame checks. The reset matters, as a moved-from optional
    // still holds a value and a picture would be taken every frame.
    const std::string path = std::move(*screenshotPath_);
    screenshotPath_.reset();
    const int width = window_.width(), height = window_.height();
    std::string error;
    if (WritePng(path, width, height, window_.ReadPixels(), error)) {
        engine().trace().Write("screenshot",
                               {{"path", path}, {"width", width}, {"height", height}});
    } else {
        log().Error("screenshot " + path + ": " + error);
        engine().trace().Write("script",
                               {{"step", "screenshot"}, {"problem", path + ": " + error}});
    }
}

void WindowFrontEnd::EndOfFrame() {
    // Read from the engine's keys, so that a script's `key` step switches too.
    if (engine().input().GetKeyDown(KeyCode::C))
        map_ = !map_;
    // A frame like the one on the screen is not drawn again: an idle menu costs next to nothing.
    if (screenshotPath_ || !LooksAsDrawn()) {
        // Cleared before the events are read below, so an exposure that arrives now still forces
        // the next frame.
        exposed_ = false;
        Draw();
        // After Draw, which has composed the UI into the frame, and before Present, which gives up
        // the back buffer that ReadPixels reads with a GL context.
        if (screenshotPath_)
            WriteScreenshot();
        window_.Present();
        painter_->EndFrame();
    }
    if (recorder_)
        recorder_->EndFrame();
    driving_.Apply(engine());
    PumpEvents();
}

void WindowFrontEnd::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
}

void WindowFrontEnd::PressAt(float x, float y) {
    // Overlays lie above the UI and get the press first; one that takes it leaves no button
    // pressed. pressed_ is looked up again on each use, because the button may be gone before the
    // release.
    pressed_ = overlays_.Press(engine(), x, y) ? nullptr : ui_.ButtonAt(x, y);
    if (Button* pressed = pressed_.Get())
        pressed->SetPressed(true);
}

void WindowFrontEnd::MoveTo(float x, float y) {
    // Slid off, the button stands up again (a release there will not click it); back on, down.
    if (Button* pressed = pressed_.Get())
        pressed->SetPressed(ui_.ButtonAt(x, y) == pressed);
}

void WindowFrontEnd::ReleaseAt(float x, float y) {
    Button* pressed = pressed_.Get();
    pressed_ = nullptr;
    if (pressed)
        pressed->SetPressed(false);
    // A click is a press and a release on the same button, as on a touch screen.
    if (!pressed || ui_.ButtonAt(x, y) != pressed)
        return;
    // Recorded before the click is carried out, and with the same path, so that a step the click
    // leads to would come after it.
    const std::string path = pressed->gameObject().Path();
    if (recorder_)
        recorder_->Record({{"step", "click"}, {"path", path}});
    ClickAt(pressed->engine(), path);
}

void WindowFrontEnd::SetHeld(Input& input, KeyCode key, bool held) {
    // Held, the driving keys are the controls, which KeyboardDriving records as `drive` steps; any
    // other key is recorded as pressed, down for one frame.
    if (recorder_ && held && !KeyboardDriving::Drives(key))
        recorder_->Record({{"step", "key"}, {"key", KeyCodeName(key)}});
    // Releases come through here too: they reach Input but leave no step.
    input.SetHeld(key, held);
}

void WindowFrontEnd::Handle(const SDL_Event& event) {
    Input& input = engine().input();
    switch (event.type) {
        case SDL_QUIT:
            if (recorder_)
                recorder_->Record({{"step", "quit"}});
            engine().app().Quit();
            break;
        case SDL_WINDOWEVENT:
            // Uncovered or resized: what is on the screen is gone.
            exposed_ = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeats are dropped, so a held key goes down once. F1 is taken before KeyOf: it
            // flips the panel on the press alone and reaches neither Input nor the recorder.
            if (event.key.repeat == 0 && event.key.keysym.sym == SDLK_F1) {
                if (event.type == SDL_KEYDOWN)
                    debugPanelOn_ = !debugPanelOn_;
            } else if (event.key.repeat == 0) {
                if (auto key = KeyOf(event.key.keysym.sym))
                    SetHeld(input, *key, event.type == SDL_KEYDOWN);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Taps arrive as finger events; SDL's mouse copies of them are not clicks again.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                const auto x = static_cast<float>(event.button.x);
                const auto y = static_cast<float>(event.button.y);
                event.type == SDL_MOUSEBUTTONDOWN ? PressAt(x, y) : ReleaseAt(x, y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                MoveTo(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            break;
        case SDL_FINGERMOTION:
            // SDL gives finger positions as fractions of the window: 0.5 across 1280 pixels is
            // 640.
            MoveTo(event.tfinger.x * static_cast<float>(window_.width()),
                   event.tfinger.y * static_cast<float>(window_.height()));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
            const float x = event.tfinger.x * static_cast<float>(window_.width());
            const float y = event.tfinger.y * static_cast<float>(window_.height());
            event.type == SDL_FINGERDOWN ? PressAt(x, y) : ReleaseAt(x, y);
            break;
        }
        default:
            break;
    }
}

}  // namespace engine
