#pragma once
// The virtual display of the window tests (see tests/window/display-fixture). Skips the calling
// test, saying why, where no display server could start.
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/res/Assets.h"

namespace testing_support {

// The display name (":N"), also set as DISPLAY for this process and the games it starts; nothing,
// with the reason in `why`, when there is none. The games started get no sound device and no
// leak check (see tests/window/NoLeakCheck.cpp).
inline std::optional<std::string> OpenDisplay(std::string& why) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    const char* info = std::getenv("BUSGAME_DISPLAY_INFO");
    const auto text = info ? engine::ReadFile(info) : std::nullopt;
    if (!text) {
        why = "no display server was started (run the tests through ctest)";
        return std::nullopt;
    }
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains("display")) {
        why = json.is_object() ? json.value("skip", "no display") : "unreadable display info";
        return std::nullopt;
    }
    const std::string display = json["display"].get<std::string>();
    setenv("DISPLAY", display.c_str(), 1);
    return display;
}

}  // namespace testing_support

// Skips the test where no display server can start.
#define REQUIRE_DISPLAY()                                                 \
    do {                                                                  \
        std::string why_;                                                 \
        if (!testing_support::OpenDisplay(why_))                          \
            GTEST_SKIP() << "no display server can start here: " << why_; \
    } while (false)
