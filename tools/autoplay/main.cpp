/*
 * Runs a script or a soak as the command line asks and turns the outcome into the exit status.
 * That is 0 for success or help, 1 for a failed run or a soak that found faults, and 2 for bad
 * usage or a script that cannot be read or parsed. A ScriptError is handled in runScript(), which
 * tells the two cases apart; other exceptions reach main().
 */
#include "CommandLine.h"
#include "ProcessMemory.h"
#include "Script.h"
#include "ScriptedPlayer.h"
#include "Soak.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <sstream>

namespace {

using namespace zorvath::autoplay;

std::string readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw UsageError("cannot read the script " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int runScript(const CommandLine& line)
{
    std::vector<Command> commands;
    try {
        // Parsed before the player exists, so a malformed script neither launches the game nor
        // touches the trace.
        commands = parseScript(readFile(line.script));
    } catch (const ScriptError& error) {
        std::fprintf(stderr, "zorvath_autoplay: %s: %s\n", line.script.c_str(), error.what());
        return 2;
    }
    // Declared outside the try block so that the handler can still write to its trace.
    ScriptedPlayer player(line.player);
    try {
        const ScriptedPlayer::Ending ending = player.run(commands);
        std::printf("%llu frames, peak resident memory %.1f MB\n", static_cast<unsigned long long>(player.frame()),
            static_cast<double>(peakResidentBytes()) / 1e6);
        // std::_Exit() need not flush stdio, so without this the line above could be lost after a
        // kill.
        std::fflush(stdout);
        if (ending == ScriptedPlayer::Ending::kill) {
            // The process ends at once: no destructor runs and nothing more is written.
            std::_Exit(0);
        }
    } catch (const ScriptError& error) {
        player.trace().write(
            TraceLine(player.frame(), "scriptError").integer("line", error.line()).text("message", error.what()));
        std::fprintf(stderr, "zorvath_autoplay: %s: %s\n", line.script.c_str(), error.what());
        return 1;
    }
    return 0;
}

int runSoakGames(const CommandLine& line)
{
    // main() comes here only when soakGames holds a value.
    const SoakReport report = runSoak(line.player, *line.soakGames, stdout);
    std::printf("%d games, %d launches, %llu balls, %llu frames: %d uncaught errors, %d stuck states, %d stored "
                "values that disagreed with the model\n",
        report.games, report.launches, static_cast<unsigned long long>(report.balls),
        static_cast<unsigned long long>(report.frames), report.uncaughtErrors, report.stuck, report.mismatches);
    const auto& resident = report.residentAfterGame;
    if (!resident.empty()) {
        // The index of game 10, or of the last game when there are fewer: after 4 games it is 3,
        // and game 4 is printed twice.
        const std::size_t tenth = std::min<std::size_t>(9, resident.size() - 1);
        std::printf("resident after game 1: %.1f MB, game %zu: %.1f MB, game %zu: %.1f MB\n",
            static_cast<double>(resident.front()) / 1e6, tenth + 1, static_cast<double>(resident[tenth]) / 1e6,
            resident.size(), static_cast<double>(resident.back()) / 1e6);
    }
    return report.clean() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Headless: SDL never opens a window, nor an audio device unless the caller names a driver.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The final 0 leaves a value already in the environment as it is, which is how a caller names
    // a driver.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
        CommandLine line = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        if (line.help) {
            std::printf("%s\n", USAGE);
            return 0;
        }
        if (line.audible)
            line.player.audible = std::make_shared<AudibleSound>();
        return line.soakGames ? runSoakGames(line) : runScript(line);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "zorvath_autoplay: %s\n%s\n", error.what(), USAGE);
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zorvath_autoplay: %s\n", error.what());
        return 1;
    }
}
