#include "platform/base/NumberText.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

template <class F>
std::string Shortest(F value) {
    // Widest output: sign, 17 significant digits, point, up to 14 leading zeros or an exponent.
    char buffer[64];
    F magnitude = std::fabs(value);
    bool plain = magnitude == 0 || (magnitude >= F(1e-5) && magnitude < F(1e15));
    auto result =
        plain ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
              : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string NumberText(float value) {
    return Shortest(value);
}

std::string NumberText(double value) {
    return Shortest(value);
}

}  // namespace engine
