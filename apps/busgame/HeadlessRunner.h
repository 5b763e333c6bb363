#pragma once
// Runs the game without a window in virtual time: a fixed frame time, the log on stdout, an
// optional scenario script and trace. Returns the process exit status: 0, or 2 for a usage
// error or bad data (the message goes to stderr and nothing starts).
namespace engine {

struct RunOptions;

int RunHeadless(const RunOptions& options);

}  // namespace engine
