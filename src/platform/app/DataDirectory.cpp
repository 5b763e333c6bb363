#include "platform/app/DataDirectory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "platform/base/DataFile.h"

namespace engine {

namespace {

// An environment variable that names an absolute path; XDG says to ignore relative ones.
const char* AbsolutePathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : nullptr;
}

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& dir,
                       const std::string& why) {
    throw std::runtime_error(what + " " + dir.string() + ": " + why);
}

}  // namespace

std::filesystem::path DataDirectory::Open(const std::string& explicitDir,
                                          const std::string& packageIdentifier) {
    std::filesystem::path dir = Resolve(explicitDir, packageIdentifier);
    Prepare(dir);
    return dir;
}

std::filesystem::path DataDirectory::Resolve(const std::string& explicitDir,
                                             const std::string& packageIdentifier) {
    if (!explicitDir.empty())
        return std::filesystem::path(explicitDir);
    // The identifier comes from app.json; it must stay one path component.
    if (packageIdentifier.empty() || packageIdentifier == "." || packageIdentifier == ".." ||
        packageIdentifier.find('/') != std::string::npos) {
        throw std::runtime_error("package identifier \"" + packageIdentifier +
                                 "\" cannot name a data directory");
    }
    if (const char* xdg = AbsolutePathFromEnvironment("XDG_DATA_HOME")) {
        return std::filesystem::path(xdg) / packageIdentifier;
    }
    if (const char* home = AbsolutePathFromEnvironment("HOME")) {
        return std::filesystem::path(home) / ".local" / "share" / packageIdentifier;
    }
    throw std::runtime_error(
        "no data directory: neither XDG_DATA_HOME nor HOME is an absolute path; pass --data-dir");
}

void DataDirectory::Prepare(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error)
        Fail("cannot create the data directory", dir, error.message());
    if (!std::filesystem::is_directory(dir, error)) {
        Fail("the data directory", dir, "exists and is not a directory");
    }
    // Creating a file is the one test that covers permission bits, ACLs, root and read-only
    // mounts alike. A probe left by a killed run is simply reused; it is not truncated, so a hard
    // link put under its name cannot cost another file its contents.
    const std::filesystem::path probe = dir / (".write-probe-" + std::to_string(getpid()));
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        Fail("cannot write in the data directory", dir, std::generic_category().message(errno));
    }
    ::close(fd);
    ::unlink(probe.c_str());
}

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& dir) {
    // The file is never removed: unlinking a lock file races with a game that just opened it.
    // Read-only, as flock needs no more: nothing is written, so another name for it does no harm.
    fd_ = OpenDataFile(dir / kFileName, O_RDONLY | O_CREAT);
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd_);
        if (error == EWOULDBLOCK)
            throw std::runtime_error("another game is using " + dir.string());
        Fail("cannot lock the data directory", dir, std::generic_category().message(error));
    }
}

DataDirectoryLock::~DataDirectoryLock() {
    ::close(fd_);
}

}  // namespace engine
