/*
 * Checks a package name by cutting it at its dots and testing each part against plain ASCII
 * ranges, whatever the locale.
 */
#include "platform/app/PackageName.h"

namespace engine {

namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsPart(std::string_view part) {
    if (part.empty() || !IsLetter(part.front()))
        return false;
    for (char c : part) {
        if (!IsLetter(c) && !(c >= '0' && c <= '9') && c != '_')
            return false;
    }
    return true;
}

}  // namespace

bool IsAndroidPackageName(std::string_view name) {
    int parts = 0;
    for (;;) {
        const std::size_t dot = name.find('.');
        // Without a dot, substr takes the whole rest. "com." leaves an empty last part and fails;
        // "game" passes here but counts one part.
        if (!IsPart(name.substr(0, dot)))
            return false;
        ++parts;
        if (dot == std::string_view::npos)
            return parts >= 2;
        name.remove_prefix(dot + 1);
    }
}

}  // namespace engine
