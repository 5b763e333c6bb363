#pragma once
// The window's scenario step: {"step": "screenshot", "path": "shot.png"} writes the next frame
// drawn as PNG and finishes once it is written (trace: {"kind": "screenshot", "path", "width",
// "height"}). Without a window (a headless run) it writes a "script" line saying so.
namespace engine {

class ScenarioSteps;

void AddWindowSteps(ScenarioSteps& steps);

}  // namespace engine
