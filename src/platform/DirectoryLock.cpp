/*
 * Takes a non-blocking exclusive flock on a file and ties it to an object whose destructor closes
 * the descriptor, which gives the lock up.
 */
#include "platform/DirectoryLock.h"

#include "platform/Error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

std::unique_ptr<DirectoryLock> DirectoryLock::tryLock(const std::filesystem::path& lockFile)
{
    int descriptor = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // flock needs no write access, so an existing file that refuses writing can still be locked
    // through a read-only descriptor.
    if (descriptor < 0)
        descriptor = open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == EACCES || errno == EROFS || errno == EPERM)
            return std::unique_ptr<DirectoryLock>(new DirectoryLock(-1));
        throw Error("cannot open the lock file " + lockFile.string() + ": " + std::strerror(errno), errno);
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        const int error = errno;
        close(descriptor);
        if (error == EWOULDBLOCK)
            return nullptr;
        throw Error("cannot lock " + lockFile.string() + ": " + std::strerror(error), error);
    }
    return std::unique_ptr<DirectoryLock>(new DirectoryLock(descriptor));
}

DirectoryLock::~DirectoryLock()
{
    // -1 marks a hold on nothing.
    if (descriptor_ >= 0)
        close(descriptor_);
}

} // namespace platform
