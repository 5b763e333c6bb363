#pragma once
// What writes the next frame drawn as a PNG picture: the window's front-end, a module of the
// engine. A headless run has none, and its screenshot step says so in the trace.
#include <string>

namespace engine {

class Screenshots {
  public:
    virtual ~Screenshots() = default;
    // The next frame drawn is also written to `path`; ScreenshotPending() tells when it was.
    virtual void RequestScreenshot(std::string path) = 0;
    virtual bool ScreenshotPending() const = 0;
};

}  // namespace engine
