#pragma once
// Key names of the progress store and tag names that scene objects carry. Each value is the
// literal text stored or tagged; constexpr, so they are usable from any static initialiser.
#include <string_view>

class Constants {
  public:
    // Declared only; nothing stores anything under these two.
    static constexpr std::string_view CTOTALLEVELS = "CTOTALLEVELS";
    static constexpr std::string_view CTOTALVEHICLES = "CTOTALVEHICLES";

    static constexpr std::string_view CTOTALCASH = "CTOTALCASH";
    static constexpr std::string_view CUNLOCKEDLEVELS = "CUNLOCKEDLEVELS";
    // Prefix: bus n's unlock key is this followed by n in decimal.
    static constexpr std::string_view CUNLOCKEDVEHICLES = "CUNLOCKEDVEHICLES";
    static constexpr std::string_view CCURRENTVEHICLE = "CCURRENTVEHICLE";
    static constexpr std::string_view CRATEUS = "CRATEUS";

    static constexpr std::string_view tagParking = "tagParking";
    static constexpr std::string_view tagCheckpoint = "tagCheckpoint";
    static constexpr std::string_view car = "car";

    // 1 = muted. Keys are case-sensitive: "sound" is not the menu's "Sound".
    static constexpr std::string_view kKEYISMUSICMUTE = "Music";
    static constexpr std::string_view kKEYISSOUNDMUTE = "sound";
};
