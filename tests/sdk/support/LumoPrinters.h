/*
 * Prints the enumerations through EnumName. GoogleTest finds these overloads by argument-dependent
 * lookup, so they have to stay in the same namespace as the enumerations.
 */
#pragma once
// Test failure messages show the SDK's enumeration values by name.
#include <ostream>

#include "sdk/core/LumoEnums.h"

inline void PrintTo(DomainName value, std::ostream* out) {
    *out << EnumName(value);
}
inline void PrintTo(AdNetworkName value, std::ostream* out) {
    *out << EnumName(value);
}
inline void PrintTo(BannerPosition value, std::ostream* out) {
    *out << EnumName(value);
}
inline void PrintTo(BannerSize value, std::ostream* out) {
    *out << EnumName(value);
}
inline void PrintTo(PlaceholderName value, std::ostream* out) {
    *out << EnumName(value);
}
