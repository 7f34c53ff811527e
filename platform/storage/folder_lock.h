// An exclusive hold on a folder for one process at a time: a lock file in it, locked for
// as long as the hold lives. A second process (or a second hold) is refused at once, so
// two programs never write the same files under each other.
#pragma once

#include <optional>
#include <string>

namespace platform {

class FolderLock {
  public:
    static constexpr const char* kFileName = "kesto.lock";

    enum class Refusal {
        Held,     // another hold has the folder
        Failure,  // the lock file cannot be made or locked (a read-only folder, ...)
    };

    // The hold, or none with why and what to say.
    static std::optional<FolderLock> Acquire(const std::string& folder, Refusal& refusal,
                                             std::string& error);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

  private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace platform
