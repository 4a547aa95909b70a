/*
 * Starts the game binary as a separate process and checks two launches that have to end early with
 * status 1 and a single line on standard error. Each test makes its own temporary directory, which
 * serves as the game's storage and also receives the captured error text. The shared helper waits
 * for the process to end before it reads that text, so the checks see the complete output.
 */
#include "platform/DirectoryLock.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct GameRun {
    // Stays -1 when there is no normal exit, a value no real exit status can have.
    int status { -1 };
    std::vector<std::string> errorLines;
};

// Runs the game binary with its storage under `dir` and the environment changed by `env` (as
// for env(1)); a run that has not ended after a minute is killed.
GameRun runGame(const platform::TempDirectory& dir, const std::string& env)
{
    // The change to the environment stands unquoted so that the shell splits it into separate
    // arguments, such as three -u options.
    const std::string command = "env " + env + " XDG_DATA_HOME='" + dir.path().string() + "' XDG_RUNTIME_DIR='"
        + dir.path().string() + "' SDL_AUDIODRIVER=dummy timeout -s KILL 60 '" + ZORVATH_GAME + "' 2> '"
        + dir.file("err.txt") + "' > /dev/null";
    const int result = std::system(command.c_str());
    // std::system returns a wait status, not an exit code, so it has to be unpacked before it can
    // be compared with 1.
    GameRun run { WIFEXITED(result) ? WEXITSTATUS(result) : -1, {} };
    std::ifstream errors(dir.path() / "err.txt");
    for (std::string line; std::getline(errors, line);)
        run.errorLines.push_back(line);
    return run;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::ostringstream text;
    for (const std::string& line : lines)
        text << line << "\n";
    return text.str();
}

TEST(GameBinary, WithoutADisplayItSaysSoOnOneLineAndStoresNothing)
{
    platform::TempDirectory dir;
    const GameRun run = runGame(dir, "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(run.status, 1) << "137: still running a minute later";
    ASSERT_EQ(run.errorLines.size(), 1u) << joined(run.errorLines);
    EXPECT_TRUE(run.errorLines[0].starts_with("zorvath: no display")) << run.errorLines[0];
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "zorvath"));
}

TEST(GameBinary, ASecondCopyOnTheSameStorageSaysSoAndLeaves)
{
    platform::TempDirectory dir;
    const std::filesystem::path storage = dir.path() / "zorvath";
    std::filesystem::create_directories(storage);
    // The test process holds the lock itself, in place of a first copy, and has to keep this
    // pointer alive until the binary has ended.
    const auto firstCopy = platform::DirectoryLock::tryLock(storage / "zorvath.lock");
    ASSERT_NE(firstCopy, nullptr);

    // The dummy video driver takes the missing display out of play, so that the lock is what ends
    // the run.
    const GameRun run = runGame(dir, "SDL_VIDEODRIVER=dummy");
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(run.errorLines.size(), 1u) << joined(run.errorLines);
    EXPECT_NE(run.errorLines[0].find("another copy of the game is running on " + storage.string()), std::string::npos)
        << run.errorLines[0];
    EXPECT_FALSE(std::filesystem::exists(storage / "zorvath.db"));
}

} // namespace
