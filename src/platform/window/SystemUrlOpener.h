#pragma once
// Hands a link to the desktop's opener, xdg-open, as one argument of its own: no shell ever reads
// it, so nothing in a link can become a command. It does not wait for the opener to finish.
#include <string>

namespace engine {

// False (with the reason in the log) when the opener cannot be started.
bool OpenWithSystem(const std::string& url);

}  // namespace engine
