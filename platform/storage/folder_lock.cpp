/*
 * Holds a folder by keeping a descriptor open on a lock file inside it, with an exclusive flock
 * taken without waiting. The hold moves with the descriptor and ends when that is closed. The lock
 * file itself stays on disk, so its presence alone does not mean that the folder is held.
 */
#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {

std::optional<FolderLock> FolderLock::Acquire(const std::string& folder, Refusal& refusal,
                                              std::string& error) {
    const std::string path = folder + "/" + kFileName;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        refusal = Refusal::Failure;
        error = "cannot create " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // A lock of the open file, released by the system however the process ends.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may overwrite errno, which decides between Held and Failure.
        const int code = errno;
        ::close(fd);
        refusal = code == EWOULDBLOCK ? Refusal::Held : Refusal::Failure;
        error = code == EWOULDBLOCK ? "another program holds " + path
                                    : "cannot lock " + path + ": " + std::strerror(code);
        return std::nullopt;
    }
    return FolderLock(fd);
}

// The source is left with -1, so its destructor does not close the descriptor.
FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

}  // namespace platform
