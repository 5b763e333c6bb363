#pragma once
// Numbers in texts: "." as the decimal separator whatever the locale, and the shortest form that
// reads back to the same value (500, 750.5, 0.1). Plain digits from 1e-5 up to 1e15; outside that
// range the exponent form ("1e+15", "1e-06") keeps texts short. "nan", "inf", "-inf" as such.
#include <string>

namespace engine {

std::string NumberText(float value);
std::string NumberText(double value);

}  // namespace engine
