#pragma once
// Writing RGBA pixels (rows top down) as a PNG file.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// False, with the reason in `error`, when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error);

}  // namespace engine
