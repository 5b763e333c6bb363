#pragma once
// The window front-end is a module of its own (busgame-window.so beside the game), opened only
// when a window is asked for, so that a headless run loads none of SDL, its mixer and fonts, or
// OpenGL. Its one entry point, found by name (kWindowEntryName), runs the game in a window.
#include <functional>

namespace engine {

class FrontEnd;
struct RunOptions;

// What the window needs of the game: to run it on the window's front-end (returning the exit
// status), and to finish every download sent, as a recorded game does before each frame.
struct WindowGame {
    std::function<int(FrontEnd&)> run;
    std::function<void()> finishWebRequests;
};

inline constexpr const char* kWindowEntryName = "busgame_run_in_window";

}  // namespace engine

// The process exit status; 2 when no window can be opened or --record cannot be written.
extern "C" int busgame_run_in_window(const engine::RunOptions& options,
                                     const engine::WindowGame& game);
