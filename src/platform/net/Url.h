#pragma once
// Building URLs from texts that are not ours (identifiers, names from a server's document).
#include <string>
#include <string_view>

namespace engine {

// The text with every byte except the unreserved ones (letters, digits, "-", ".", "_", "~")
// written as "%XX", so that it stays one path segment or one query value: no "/", "?", "#", "&"
// or ".." of it can change what the URL asks for.
std::string PercentEncode(std::string_view text);

}  // namespace engine
