/*
 * Checks that a lock file has one holder at a time, within a process and between two, and that the
 * lock is freed when its holder is destroyed or killed.
 */
#include "platform/DirectoryLock.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(DirectoryLock, OneHolderAtATimeAndAKilledHolderLetsGo)
{
    platform::TempDirectory dir;
    const std::filesystem::path file = dir.path() / "game.lock";
    {
        const auto first = platform::DirectoryLock::tryLock(file);
        ASSERT_NE(first, nullptr);
        // Locks taken with fcntl do not conflict within one process, so they alone would not pass
        // here.
        EXPECT_EQ(platform::DirectoryLock::tryLock(file), nullptr) << "a second holder in the same process";
    }
    ASSERT_NE(platform::DirectoryLock::tryLock(file), nullptr) << "free again once the first holder went";

    // The child writes its answer after trying the lock, so the parent's read waits until the lock
    // is taken.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        const auto held = platform::DirectoryLock::tryLock(file);
        const char answer = held ? 'y' : 'n';
        static_cast<void>(write(ready[1], &answer, 1));
        // Keeps the lock held until the parent kills the child.
        pause();
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'y');
    EXPECT_EQ(platform::DirectoryLock::tryLock(file), nullptr) << "held by another process";
    kill(child, SIGKILL);
    // kill() may return before the child is gone; waiting makes sure its lock is released, and
    // reaps it.
    waitpid(child, nullptr, 0);
    EXPECT_NE(platform::DirectoryLock::tryLock(file), nullptr) << "a killed holder leaves it free";
    close(ready[0]);
    close(ready[1]);
}

} // namespace
