/*
 * Keeps one panel source for the process in a function-local static, built on first use.
 */
#include "platform/runner/DebugPanel.h"

namespace engine {

namespace {

DebugPanelSource& Source() {
    static DebugPanelSource source;
    return source;
}

}  // namespace

void SetDebugPanel(DebugPanelSource source) {
    Source() = std::move(source);
}

const DebugPanelSource& DebugPanel() {
    return Source();
}

}  // namespace engine
