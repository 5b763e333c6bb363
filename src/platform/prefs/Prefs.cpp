/*
 * Keeps the throw out of line, behind the header's inline store check.
 */
#include "platform/prefs/Prefs.h"

#include <stdexcept>

namespace engine {

void Prefs::ThrowNotInstalled() {
    throw std::logic_error("engine::Prefs used before a store was installed (Prefs::Install)");
}

}  // namespace engine
