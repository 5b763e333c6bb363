/*
 * Opens, reads and replaces the game's own files, refusing whatever is not a regular file and, for
 * writing, a file that has a second hard link. Reading and writing both go through OpenDataFile,
 * which checks the opened descriptor and not just the name. Refusals are thrown as DataFileError
 * with the path in front. New contents go to a neighbouring ".new" file, which is renamed over the
 * old one once flushed.
 */
#include "platform/base/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <system_error>

namespace engine {

namespace {

// A written file that another name shares: what the game writes would change that file too.
std::optional<std::string> SharedName(const struct stat& status) {
    if (status.st_nlink <= 1)
        return std::nullopt;
    return "has " + std::to_string(status.st_nlink) +
           " hard links, so another name shares what it holds";
}

[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& why) {
    throw DataFileError(file.string() + ": " + why);
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

std::string NotARegularFile(mode_t mode) {
    const char* kind = S_ISLNK(mode)                    ? "a symbolic link"
                       : S_ISFIFO(mode)                 ? "a named pipe"
                       : S_ISSOCK(mode)                 ? "a socket"
                       : S_ISDIR(mode)                  ? "a directory"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                                                        : "something";
    return std::string("is ") + kind + ", not a regular file";
}

std::optional<std::string> DataFileProblem(const std::filesystem::path& file) {
    struct stat status {};
    // lstat looks at a symbolic link itself, so a link is reported even when its target is a
    // regular file or is missing.
    if (::lstat(file.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        return std::generic_category().message(errno);
    }
    if (!S_ISREG(status.st_mode))
        return NotARegularFile(status.st_mode);
    return SharedName(status);
}

int OpenDataFile(const std::filesystem::path& file, int flags) {
    // Truncated only once it is known to be ours: open(2) would empty a hard link's other file.
    const bool truncate = (flags & O_TRUNC) != 0;
    // O_NONBLOCK keeps the open from waiting on a pipe with no other end; it is cleared again
    // before the descriptor is returned.
    const int fd =
        ::open(file.c_str(), (flags & ~O_TRUNC) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        // Saved first, because the calls in DataFileProblem may overwrite errno.
        const int error = errno;
        // O_NOFOLLOW fails with ELOOP on a link; a pipe without a reader fails with ENXIO.
        if (auto problem = DataFileProblem(file))
            Refuse(file, *problem);
        Refuse(file, std::generic_category().message(error));
    }
    struct stat status {};
    std::optional<std::string> problem;
    // Asking the descriptor describes the file that was really opened, even if the name has since
    // come to mean another one.
    if (::fstat(fd, &status) != 0) {
        problem = std::generic_category().message(errno);
    } else if (!S_ISREG(status.st_mode)) {
        problem = NotARegularFile(status.st_mode);
    } else if ((flags & O_ACCMODE) != O_RDONLY) {
        // Checked only when the file is opened for writing: reading changes nothing under the
        // other name.
        problem = SharedName(status);
    }
    if (!problem && truncate && ::ftruncate(fd, 0) != 0)
        problem = std::generic_category().message(errno);
    if (problem) {
        ::close(fd);
        Refuse(file, *problem);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool DataFileExists(const std::filesystem::path& file) {
    struct stat status {};
    // An error other than "no such file" counts as existing, so ReadDataFile goes on to open it
    // and reports the failure instead of treating the file as absent.
    return ::lstat(file.c_str(), &status) == 0 || errno != ENOENT;
}

std::filesystem::path UnreadableAsideName(const std::filesystem::path& file,
                                          const std::vector<std::string>& sidecarSuffixes) {
    const std::string base = file.string() + ".unreadable-" + UtcStamp();
    // Tries the base name, then "-2", "-3" and so on. A name counts as free only when none of its
    // sidecar names is taken either, so the whole set can move under one name.
    for (int n = 1;; ++n) {
        const std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        bool taken = DataFileExists(candidate);
        for (const std::string& suffix : sidecarSuffixes)
            taken = taken || DataFileExists(candidate + suffix);
        if (!taken)
            return candidate;
    }
}

std::optional<std::string> ReadDataFile(const std::filesystem::path& file) {
    // A missing file gives nullopt, while an empty one gives an empty text.
    if (!DataFileExists(file))
        return std::nullopt;
    const int fd = OpenDataFile(file, O_RDONLY);
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            Refuse(file, std::generic_category().message(error));
        }
        if (got == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return text;
}

void WriteDataFileAtomically(const std::filesystem::path& file, const std::string& text) {
    // Being in the same directory keeps both names on one file system, which rename needs.
    const std::filesystem::path temporary = file.string() + ".new";
    const int fd = OpenDataFile(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    std::size_t written = 0;
    // write may take only part of the text: if 4096 of 10000 bytes went out, the next call starts
    // at offset 4096 with 5904 left.
    while (written < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + written, text.size() - written);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0) {
            const int error = errno;
            ::close(fd);
            Refuse(temporary, std::generic_category().message(error));
        }
        written += static_cast<std::size_t>(wrote);
    }
    // Flushed before the rename, so the real name does not come to stand for contents that have
    // not reached the disk. If the flush fails, the rename is skipped and the old file stays as it
    // was.
    const bool flushed = ::fsync(fd) == 0;
    ::close(fd);
    if (!flushed || ::rename(temporary.c_str(), file.c_str()) != 0)
        Refuse(file, std::generic_category().message(errno));
}

}  // namespace engine
