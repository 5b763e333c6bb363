#pragma once
// Every JSON document of the game (scenes, prefabs, scripts, settings, manifests, the SDK's server
// documents) is parsed here. A document may nest at most kMaxJsonDepth arrays and objects: deeper
// values would overflow the stack in the library's recursive copies, comparisons and dumps. No
// tree deeper than that is ever built: the parse stops where the limit is passed. Numbers outside
// the range of a double are refused too.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

inline constexpr int kMaxJsonDepth = 128;

// The document, or nothing with `error` set to what was wrong and at which byte. Never throws.
std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string& error);

// A number that converts to a float without overflowing (which would be undefined behaviour).
bool IsFloatNumber(const nlohmann::ordered_json& value);

// A short preview of a value for error messages: its first characters and, when cut, what kind
// of value it is and how big. Never the whole value, however large or deep.
std::string JsonPreview(const nlohmann::ordered_json& value);
// An object's key as the path in an error message shows it: as it is, or its first characters and
// its length when long.
std::string KeyPreview(std::string_view key);

}  // namespace engine
