/*
 * Carries out the file operations of durable storage with plain POSIX calls and turns each failure
 * into an errno status. Opening, reading, writing and syncing start again when a signal interrupts
 * them, so callers do not see EINTR from those. Descriptors pass to the caller from OpenForWrite
 * and must be given back through Close, while ReadAll and SyncDirectory close their own.
 */
#include "platform/storage/posix_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// Must run straight after the failed call, before anything else changes errno. EIO stands in for
// 0, which would otherwise read as success.
FileStatus FromErrno() {
    return FileStatus{errno != 0 ? errno : EIO};
}

}  // namespace

std::string FileStatus::Message() const {
    if (error == 0)
        return "no error";
    return std::strerror(error);
}

PosixFileSystem& PosixFileSystem::Shared() {
    static PosixFileSystem instance;
    return instance;
}

FileStatus PosixFileSystem::OpenForWrite(const std::string& path, FileHandle& handle) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return FromErrno();
    handle = fd;
    return FileStatus::Ok();
}

FileStatus PosixFileSystem::Write(FileHandle handle, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(handle, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return FromErrno();
        }
        if (n == 0)
            return FileStatus{ENOSPC};  // no progress: the device took nothing
        // write may take fewer bytes than asked, so the rest is offered again from where it
        // stopped.
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return FileStatus::Ok();
}

FileStatus PosixFileSystem::Sync(FileHandle handle) {
    int rc;
    do {
        rc = ::fsync(handle);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 ? FileStatus::Ok() : FromErrno();
}

FileStatus PosixFileSystem::Close(FileHandle handle) {
    // Retrying close after EINTR can close a descriptor reused by someone else.
    return ::close(handle) == 0 || errno == EINTR ? FileStatus::Ok() : FromErrno();
}

FileStatus PosixFileSystem::ReadAll(const std::string& path, std::string& out,
                                    std::size_t maxBytes) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return FromErrno();
    // Zeroed so that a failed fstat leaves the size at 0; reading then goes on without a
    // reservation.
    struct stat st {};
    if (::fstat(fd, &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            ::close(fd);
            return FileStatus{EISDIR};
        }
        if (st.st_size > 0 && static_cast<std::size_t>(st.st_size) > maxBytes) {
            ::close(fd);
            return FileStatus{EFBIG};
        }
    }
    std::string data;
    if (st.st_size > 0)
        data.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[16384];
    FileStatus status;
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            status = FromErrno();
            break;
        }
        if (n == 0)
            break;
        // Checked again while reading, because the file may grow after fstat or report a size of
        // 0.
        if (data.size() + static_cast<std::size_t>(n) > maxBytes) {
            status = FileStatus{EFBIG};
            break;
        }
        data.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // On failure out keeps what it held, so partial data does not reach the caller.
    if (status.ok())
        out = std::move(data);
    return status;
}

bool PosixFileSystem::Exists(const std::string& path) {
    struct stat st {};
    // lstat does not follow links, so a symbolic link with a missing target still exists.
    return ::lstat(path.c_str(), &st) == 0;
}

FileStatus PosixFileSystem::Rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? FileStatus::Ok() : FromErrno();
}

FileStatus PosixFileSystem::Link(const std::string& existing, const std::string& newName) {
    return ::link(existing.c_str(), newName.c_str()) == 0 ? FileStatus::Ok() : FromErrno();
}

FileStatus PosixFileSystem::Remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0 ? FileStatus::Ok() : FromErrno();
}

FileStatus PosixFileSystem::MakeDirectories(const std::string& path) {
    if (path.empty())
        return FileStatus::Ok();
    std::string partial;
    partial.reserve(path.size());
    // Runs one step past the end so that the last part is made too: "a/b" makes "a" at the slash
    // and "a/b" at the end. A doubled slash only repeats a mkdir, whose EEXIST is accepted.
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/') {
            partial.push_back(path[i]);
            continue;
        }
        if (!partial.empty() && partial != "." && partial != "..") {
            if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST)
                return FromErrno();
        }
        if (i < path.size())
            partial.push_back('/');
    }
    // EEXIST may also have come from a plain file of that name, so the result is checked to be a
    // folder.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return FromErrno();
    return S_ISDIR(st.st_mode) ? FileStatus::Ok() : FileStatus{ENOTDIR};
}

FileStatus PosixFileSystem::SyncDirectory(const std::string& path) {
    int fd;
    do {
        fd = ::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return FromErrno();
    int rc = ::fsync(fd);
    // Kept before close, which may change errno.
    int err = errno;
    ::close(fd);
    // Some file systems cannot sync a folder; their renames are as durable as they get.
    if (rc != 0 && (err == EINVAL || err == ENOTSUP))
        return FileStatus::Ok();
    return rc == 0 ? FileStatus::Ok() : FileStatus{err};
}

}  // namespace platform
