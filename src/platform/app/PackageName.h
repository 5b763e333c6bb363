#pragma once
// Android package syntax: two or more dot-separated parts, each a letter followed by letters,
// digits or "_" (ASCII). A text that passes can go into a URL path, a store link, a file name or
// an analytics event name as it is.
#include <string_view>

namespace engine {

bool IsAndroidPackageName(std::string_view name);

}  // namespace engine
