#include "CommandLine.h"
#include "Script.h"
#include "ScriptedPlayer.h"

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
        commands = parseScript(readFile(line.script));
    } catch (const ScriptError& error) {
        std::fprintf(stderr, "zorvath_autoplay: %s: %s\n", line.script.c_str(), error.what());
        return 2;
    }
    ScriptedPlayer player(line.player);
    try {
        if (player.run(commands) == ScriptedPlayer::Ending::kill) {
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

} // namespace

int main(int argc, char** argv)
{
    // Headless: SDL never opens a window or an audio device.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
        const CommandLine line = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        return runScript(line);
    } catch (const UsageError& error) {
        std::fprintf(stderr, "zorvath_autoplay: %s\n%s\n", error.what(), USAGE);
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zorvath_autoplay: %s\n", error.what());
        return 1;
    }
}
