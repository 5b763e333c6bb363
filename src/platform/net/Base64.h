#pragma once
// Base64 (RFC 4648, with padding) for binary payloads that travel or rest inside JSON texts.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

std::string Base64Encode(std::span<const unsigned char> bytes);
// Nothing when `text` is not padded Base64 of the standard alphabet.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace engine
