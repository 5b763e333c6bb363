#pragma once
// A panel of text lines that a layer above the platform offers for debugging (the SDK's
// debugger). The composition root sets it once at start-up; the window shows it over everything
// while F1 is toggled on. The source is asked on the main thread, once a drawn frame, for the
// engine that the window shows.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Engine;

using DebugPanelSource = std::function<std::vector<std::string>(Engine&)>;

void SetDebugPanel(DebugPanelSource source);
// Empty while none is set.
const DebugPanelSource& DebugPanel();

}  // namespace engine
