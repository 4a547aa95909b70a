/*
 * Turns the arguments into a `CommandLine` or throws `UsageError` with a message. A request for
 * help ends the parse early; otherwise one pass reads standalone flags and options that take the
 * next argument, and checks spanning several options come last. A repeated option overwrites its
 * earlier value.
 */
#include "CommandLine.h"

#include <algorithm>
#include <charconv>

namespace zorvath::autoplay {

namespace {

template <typename T> std::optional<T> wholeNumber(std::string_view text)
{
    T value {};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops at the first character that does not fit, so the end test refuses "12px";
    // overflow and empty text come back as errors.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void readSize(const std::string& text, PlayerOptions& options)
{
    const std::size_t x = text.find('x');
    // "640x480" splits at index 3 into "640" and "480". With "640x480x2" the second part is
    // "480x2", which `wholeNumber` refuses.
    const auto width = x == std::string::npos ? std::nullopt : wholeNumber<int>(std::string_view(text).substr(0, x));
    const auto height = x == std::string::npos ? std::nullopt : wholeNumber<int>(std::string_view(text).substr(x + 1));
    if (!width || !height || *width < 16 || *height < 16 || *width > 8192 || *height > 8192)
        throw UsageError("--size takes WIDTHxHEIGHT in pixels, 16 to 8192 each, not \"" + text + "\"");
    options.width = *width;
    options.height = *height;
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine result;
    // Searched for over the whole list first, so help wins over bad or lacking options, even where
    // it stands as another option's value.
    if (std::find_if(arguments.begin(), arguments.end(),
            [](const std::string& argument) { return argument == "--help" || argument == "-h"; })
        != arguments.end()) {
        result.help = true;
        return result;
    }
    bool data = false;
    bool trace = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--stub-sounds") {
            result.player.realSounds = false;
            continue;
        }
        if (option == "--audible") {
            result.audible = true;
            continue;
        }
        // Only the last argument gets here without a value. An unknown option earlier in the list
        // takes its neighbour as value and fails in the final branch.
        if (i + 1 >= arguments.size())
            throw UsageError(option.rfind("--", 0) == 0 ? option + " needs a value" : "unknown argument " + option);
        const std::string& value = arguments[++i];
        if (option == "--data") {
            result.player.data = value;
            data = true;
        } else if (option == "--script") {
            result.script = value;
        } else if (option == "--trace") {
            result.player.trace = value;
            trace = true;
        } else if (option == "--size") {
            readSize(value, result.player);
        } else if (option == "--seed") {
            const auto seed = wholeNumber<std::uint64_t>(value);
            if (!seed)
                throw UsageError("--seed takes a whole number, not \"" + value + "\"");
            result.player.seed = *seed;
        } else if (option == "--soak") {
            const auto games = wholeNumber<int>(value);
            if (!games || *games < 1)
                throw UsageError("--soak takes a number of games of 1 or more, not \"" + value + "\"");
            result.soakGames = *games;
        } else {
            throw UsageError("unknown option " + option);
        }
    }
    if (!data || !trace)
        throw UsageError("--data and --trace are needed");
    // The two sides are equal when both options are given or neither is, so exactly one passes; an
    // empty script name counts as not given.
    if (result.soakGames.has_value() == !result.script.empty())
        throw UsageError("give either --script or --soak");
    return result;
}

} // namespace zorvath::autoplay
