#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zorvath::autoplay {

// A script line that cannot be read or run; the message names the line.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& message)
        : std::runtime_error("line " + std::to_string(line) + ": " + message)
        , line_(line)
    { }

    [[nodiscard]] int line() const { return line_; }

private:
    int line_;
};

enum class Shot { left, right, hit, miss };
enum class VideoAnswer { completed, closed, failed, late };
enum class AdvertAnswer { loaded, failed, none, late };

struct Command {
    enum class Kind {
        frames,
        until,
        tapAt,
        tapName,
        press,
        pressAtSlot,
        keyBack,
        deactivate,
        activate,
        answerVideo,
        answerAdvert,
        screenshot,
        quit,
        kill,
    };

    Kind kind { Kind::frames };
    int line { 0 };
    // Frames to run (`frames`), or the most frames to wait (`until`).
    std::int64_t count { 0 };
    // The state (`until`), the object (`tap NAME`) or the file (`screenshot`).
    std::string text;
    double x { 0 };
    double y { 0 };
    Shot shot { Shot::left };
    int slot { 0 };
    VideoAnswer answer { VideoAnswer::completed };
    AdvertAnswer advert { AdvertAnswer::loaded };
};

inline constexpr std::int64_t DEFAULT_UNTIL_FRAMES = 36000;

// Reads a whole script; blank lines and `#` comments are skipped. Throws ScriptError for the
// first line that is not a command, so nothing runs from a bad script.
[[nodiscard]] std::vector<Command> parseScript(std::string_view text);

} // namespace zorvath::autoplay
