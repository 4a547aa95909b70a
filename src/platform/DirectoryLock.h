#pragma once

#include <filesystem>
#include <memory>

namespace platform {

// An exclusive hold on a directory for the life of the object, by an advisory lock (flock) on a
// lock file in it. The system lets go of it when the process ends, however it ends, so a killed
// run never leaves the directory locked.
class DirectoryLock {
public:
    // The hold, or null while another holder (another process, or another lock in this one) has
    // the file locked. A lock file that cannot be created (a read-only directory, where nothing
    // else can write either) gives a hold on nothing. Any other failure is a platform::Error.
    [[nodiscard]] static std::unique_ptr<DirectoryLock> tryLock(const std::filesystem::path& lockFile);

    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock();

private:
    explicit DirectoryLock(int descriptor)
        : descriptor_(descriptor)
    { }

    int descriptor_ { -1 };
};

} // namespace platform
