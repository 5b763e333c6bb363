#pragma once
// The UI's scenario step: {"step": "click", "path": "Canvas/Panel/Button"}; and what the
// "inspect" step shows of texts, images and buttons.
#include <functional>
#include <string>

namespace engine {

class Engine;
class ScenarioSteps;

// Whether something drawn over the UI (a banner advert) covers the point (x, y) of a screen of
// width × height pixels. The composition root hands one to each engine; none covers anything.
using ScreenCover = std::function<bool(float x, float y, float width, float height)>;
void SetScreenCover(Engine& engine, ScreenCover cover);

// Clicks the engine's button at the "a/b/c" path (FindObject, inactive objects included) when a
// click counts there, and writes a "click" trace line either way: {"path", "clicked"} and, when
// nothing happened, the "reason" ("no object", "no button", the button's refusal, or "covered": at
// a 1280 x 720 screen the middle of the button lies under a banner advert). Returns whether the
// button was clicked.
bool ClickAt(Engine& engine, const std::string& path);

void AddUiSteps(ScenarioSteps& steps);

}  // namespace engine
