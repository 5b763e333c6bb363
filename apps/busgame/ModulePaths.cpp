/*
 * Builds the paths of the two loadable modules from the running executable's own folder, so that
 * the working directory does not matter.
 */
#include "busgame/ModulePaths.h"

#include <system_error>

namespace engine {

namespace {

std::filesystem::path BesideExecutable(const char* file) {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // If the link cannot be read, the folder is empty and the result is the bare file name.
    return (error ? std::filesystem::path() : executable.parent_path()) / file;
}

}  // namespace

std::filesystem::path WindowModulePath() {
    return BesideExecutable(BUSGAME_WINDOW_MODULE);
}

std::filesystem::path WebRequestsModulePath() {
    return BesideExecutable(BUSGAME_NET_MODULE);
}

}  // namespace engine
