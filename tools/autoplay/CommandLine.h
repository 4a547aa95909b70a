#pragma once

#include "ScriptedPlayer.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorvath::autoplay {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CommandLine {
    PlayerOptions player;
    std::filesystem::path script;
    // Whole games of random play in place of a script.
    std::optional<int> soakGames;
    // Play the sounds through SDL's audio device too (`PlayerOptions::audible`).
    bool audible { false };
    // `--help` or `-h` anywhere: print the usage and nothing else.
    bool help { false };
};

// Reads the arguments after the program's name; throws UsageError for anything it cannot use.
[[nodiscard]] CommandLine parseCommandLine(const std::vector<std::string>& arguments);

inline constexpr const char* USAGE
    = "usage: zorvath_autoplay --data DIR --script FILE --trace FILE [--size WxH] [--seed N] [--stub-sounds] "
      "[--audible]\n"
      "       zorvath_autoplay --soak GAMES --data DIR --trace FILE [--size WxH] [--seed N] [--stub-sounds] "
      "[--audible]\n"
      "       zorvath_autoplay --help";

} // namespace zorvath::autoplay
