#pragma once
// Percent-encoding of a text for one component of a URL (a query value, a path segment): every
// byte but the unreserved letters, digits and "-._~" becomes "%XX", so the text cannot end the
// component or start another.
#include <string>
#include <string_view>

namespace engine {

std::string PercentEncode(std::string_view text);

}  // namespace engine
