#pragma once
// The game's modules sit beside its executable: the window front-end (platform/runner/
// WindowEntry.h) and the web transfers (platform/net/WebRequestsEntry.h).
#include <filesystem>

namespace engine {

std::filesystem::path WindowModulePath();
std::filesystem::path WebRequestsModulePath();

}  // namespace engine
