/*
 * Opens data files only when they are regular files, and explains a refusal in words.
 * DataFileProblem inspects a path without opening it; OpenDataFile opens first and uses that
 * inspection to explain a failure.
 */
#include "platform/base/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

namespace {

std::string NotRegular(mode_t mode) {
    const char* kind = S_ISLNK(mode)                    ? "a symbolic link"
                       : S_ISFIFO(mode)                 ? "a named pipe"
                       : S_ISSOCK(mode)                 ? "a socket"
                       : S_ISDIR(mode)                  ? "a directory"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                                        : "something";
    return std::string("is ") + kind + ", not a regular file";
}

[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& why) {
    throw DataFileError(file.string() + ": " + why);
}

}  // namespace

std::optional<std::string> DataFileProblem(const std::filesystem::path& file) {
    struct stat status {};
    // lstat looks at a link itself, where stat would report on its target.
    if (::lstat(file.c_str(), &status) != 0) {
        // A missing file is no problem, since opening may create it.
        if (errno == ENOENT)
            return std::nullopt;
        return std::generic_category().message(errno);
    }
    if (S_ISREG(status.st_mode))
        return std::nullopt;
    return NotRegular(status.st_mode);
}

int OpenDataFile(const std::filesystem::path& file, int flags) {
    // O_NONBLOCK keeps open from waiting on a named pipe for its other end.
    const int fd = ::open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        // Saved at once, because the lstat in DataFileProblem can overwrite errno.
        const int error = errno;
        // O_NOFOLLOW fails with ELOOP on a link; a pipe without a reader fails with ENXIO.
        if (auto problem = DataFileProblem(file))
            Refuse(file, *problem);
        Refuse(file, std::generic_category().message(error));
    }
    struct stat status {};
    // Some pipes and devices open without error, so the type is checked again, on the descriptor,
    // which stays with the opened file even if the path changes.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        Refuse(file, NotRegular(status.st_mode));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The descriptor is blocking again, and the caller must close it.
    return fd;
}

}  // namespace engine
