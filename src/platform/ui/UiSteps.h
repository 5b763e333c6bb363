#pragma once
// The UI's scenario step: {"step": "click", "path": "Canvas/Panel/Button"}; and what the
// "inspect" step shows of texts, images and buttons.
#include <string>

namespace engine {

class ScenarioSteps;

// Clicks the button at the "a/b/c" path (FindObject, inactive objects included) when a click
// counts there, and writes a "click" trace line either way: {"path", "clicked"} and, when nothing
// happened, the "reason" ("no object", "no button", or the button's refusal). Returns whether
// the button was clicked.
bool ClickAt(const std::string& path);

void AddUiSteps(ScenarioSteps& steps);

}  // namespace engine
