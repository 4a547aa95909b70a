/*
 * Turns the text of a script into commands, one for each line that still holds words after its
 * comment is cut. parseScript splits the text into lines and words, and parseLine picks the
 * command by the first word and checks the rest. A LineReader carries the words together with
 * their line number, so that a failure in any argument names its line. The words are views into
 * the caller's text until parseLine copies what it keeps into the Command, so the finished list
 * does not depend on that text.
 */
#include "Script.h"

#include <charconv>
#include <optional>

namespace zorvath::autoplay {

namespace {

// Splits on runs of spaces, tabs and carriage returns; taking '\r' as a blank lets files with
// Windows line ends read the same. "tap  3 4\r" gives "tap", "3" and "4".
std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> result;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r'))
            ++at;
        std::size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r')
            ++end;
        // Blanks at the end of a line leave `end` equal to `at`, and no empty word is stored.
        if (end > at)
            result.push_back(line.substr(at, end - at));
        at = end;
    }
    return result;
}

// Converts a word only if all of it is the number: "12" gives 12, while "12x" stops early and
// gives nothing. from_chars also refuses a leading '+' and reports a value too large for T as an
// error.
template <typename T> std::optional<T> number(std::string_view word)
{
    T value {};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

// The words of one line with its number. The words are views, so a reader must not outlive the
// script text.
class LineReader {
public:
    LineReader(int line, std::vector<std::string_view> words)
        : line_(line)
        , words_(std::move(words))
    { }

    [[noreturn]] void fail(const std::string& message) const { throw ScriptError(line_, message); }

    // The count includes the command word itself, so "frames N" expects 2. The usage text is put
    // between quotes, which is why a usage offering two forms closes and reopens them inside.
    void expectCount(std::size_t count, const char* usage) const
    {
        if (words_.size() != count)
            fail(std::string("expected \"") + usage + "\"");
    }

    // The word is read with a bounds-checked at() first, so the plain index in the message is
    // known to exist.
    [[nodiscard]] std::int64_t count(std::size_t index, const char* what) const
    {
        const auto value = number<std::int64_t>(words_.at(index));
        if (!value || *value < 0)
            fail(
                std::string(what) + " must be a whole number of 0 or more, not \"" + std::string(words_[index]) + "\"");
        return *value;
    }

    [[nodiscard]] double coordinate(std::size_t index) const
    {
        const auto value = number<double>(words_.at(index));
        if (!value || *value < 0)
            fail("a stage pixel must be a number of 0 or more, not \"" + std::string(words_[index]) + "\"");
        return *value;
    }

    [[nodiscard]] std::string_view operator[](std::size_t index) const { return words_.at(index); }
    [[nodiscard]] std::size_t size() const { return words_.size(); }

private:
    int line_;
    std::vector<std::string_view> words_;
};

// "hit" and "miss" are accepted only with a slot, because which side they mean depends on the
// delivery in play when the press is made.
std::optional<Shot> shotNamed(std::string_view word, bool slotted)
{
    if (word == "left")
        return Shot::left;
    if (word == "right")
        return Shot::right;
    if (slotted && word == "hit")
        return Shot::hit;
    if (slotted && word == "miss")
        return Shot::miss;
    return std::nullopt;
}

std::optional<VideoAnswer> answerNamed(std::string_view word)
{
    if (word == "completed")
        return VideoAnswer::completed;
    if (word == "closed")
        return VideoAnswer::closed;
    if (word == "failed")
        return VideoAnswer::failed;
    if (word == "late")
        return VideoAnswer::late;
    return std::nullopt;
}

std::optional<AdvertAnswer> advertAnswerNamed(std::string_view word)
{
    if (word == "loaded")
        return AdvertAnswer::loaded;
    if (word == "failed")
        return AdvertAnswer::failed;
    if (word == "none")
        return AdvertAnswer::none;
    if (word == "late")
        return AdvertAnswer::late;
    return std::nullopt;
}

Command parseLine(const LineReader& line, int lineNumber)
{
    Command command;
    command.line = lineNumber;
    // parseScript passes on only lines with at least one word, so the first word exists.
    const std::string_view verb = line[0];
    if (verb == "frames") {
        line.expectCount(2, "frames N");
        command.kind = Command::Kind::frames;
        command.count = line.count(1, "the frame count");
    } else if (verb == "until") {
        // Two words leave the default limit in force and four replace it; three would be a "max"
        // without its number.
        if (line.size() != 2 && line.size() != 4)
            line.fail("expected \"until STATE [max N]\"");
        command.kind = Command::Kind::until;
        command.text = line[1];
        command.count = DEFAULT_UNTIL_FRAMES;
        if (line.size() == 4) {
            if (line[2] != "max")
                line.fail("expected \"until STATE [max N]\"");
            command.count = line.count(3, "the frame limit");
        }
    } else if (verb == "tap") {
        // Three words always mean a position, so an object whose name contains a space cannot be
        // tapped by name: "tap big button" fails on "big" as a coordinate.
        if (line.size() == 3) {
            command.kind = Command::Kind::tapAt;
            command.x = line.coordinate(1);
            command.y = line.coordinate(2);
        } else {
            line.expectCount(2, "tap X Y\" or \"tap NAME");
            command.kind = Command::Kind::tapName;
            command.text = line[1];
        }
    } else if (verb == "press") {
        if (line.size() == 2) {
            const auto shot = shotNamed(line[1], false);
            if (!shot)
                line.fail("a press now is \"left\" or \"right\", not \"" + std::string(line[1]) + "\"");
            command.kind = Command::Kind::press;
            command.shot = *shot;
        } else {
            line.expectCount(4, "press left|right|hit|miss slot K");
            const auto shot = shotNamed(line[1], true);
            if (!shot)
                line.fail("the shot is left, right, hit or miss, not \"" + std::string(line[1]) + "\"");
            if (line[2] != "slot")
                line.fail("expected \"press left|right|hit|miss slot K\"");
            // Unlike the counts, a slot may be negative; it only has to fit an int.
            const auto slot = number<int>(line[3]);
            if (!slot)
                line.fail("the slot must be a whole number, not \"" + std::string(line[3]) + "\"");
            command.kind = Command::Kind::pressAtSlot;
            command.shot = *shot;
            command.slot = *slot;
        }
    } else if (verb == "key") {
        line.expectCount(2, "key back");
        if (line[1] != "back")
            line.fail("the only key is \"back\", not \"" + std::string(line[1]) + "\"");
        command.kind = Command::Kind::keyBack;
    } else if (verb == "deactivate" || verb == "activate" || verb == "quit" || verb == "kill") {
        // The verb is a view with no terminator of its own, so it is copied to a string that lives
        // until the call is over.
        line.expectCount(1, std::string(verb).c_str());
        command.kind = verb == "deactivate" ? Command::Kind::deactivate
            : verb == "activate"            ? Command::Kind::activate
            : verb == "quit"                ? Command::Kind::quit
                                            : Command::Kind::kill;
    } else if (verb == "answer") {
        constexpr const char* usage
            = "answer video completed|closed|failed|late, answer advert loaded|failed|none|late";
        line.expectCount(3, usage);
        if (line[1] == "video") {
            const auto answer = answerNamed(line[2]);
            if (!answer)
                line.fail(std::string("expected \"") + usage + "\"");
            command.kind = Command::Kind::answerVideo;
            command.answer = *answer;
        } else {
            // Both words are checked together, so a wrong subject and a wrong answer end in the
            // same usage message.
            const auto advert = advertAnswerNamed(line[2]);
            if (line[1] != "advert" || !advert)
                line.fail(std::string("expected \"") + usage + "\"");
            command.kind = Command::Kind::answerAdvert;
            command.advert = *advert;
        }
    } else if (verb == "screenshot") {
        line.expectCount(2, "screenshot FILE.png");
        const std::string_view file = line[1];
        // The size test refuses a bare ".png" with no name before it. The ending is matched in
        // lower case only.
        if (file.size() <= 4 || file.substr(file.size() - 4) != ".png")
            line.fail("a screenshot is a .png file, not \"" + std::string(file) + "\"");
        command.kind = Command::Kind::screenshot;
        command.text = file;
    } else {
        line.fail("unknown command \"" + std::string(verb) + "\"");
    }
    return command;
}

} // namespace

std::vector<Command> parseScript(std::string_view text)
{
    std::vector<Command> commands;
    int number = 0;
    std::size_t at = 0;
    // The last line needs no line break: its `end` is the text's size, which puts `at` past it and
    // ends the loop. For "quit\n" the loop runs once more with `at` equal to the size, 5, and
    // finds an empty line that is skipped.
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        // A '#' starts a comment even inside a word, so "tap a#b" is read as "tap a".
        if (const std::size_t comment = line.find('#'); comment != std::string_view::npos)
            line = line.substr(0, comment);
        std::vector<std::string_view> found = words(line);
        if (found.empty())
            continue;
        // Looking at the last command is enough, as nothing is ever added after a quit or kill.
        // The test comes before the line is parsed, so this message wins even if the extra line is
        // itself unreadable.
        if (!commands.empty()
            && (commands.back().kind == Command::Kind::quit || commands.back().kind == Command::Kind::kill))
            throw ScriptError(
                number, "nothing can follow \"quit\" or \"kill\" (line " + std::to_string(commands.back().line) + ")");
        commands.push_back(parseLine(LineReader(number, std::move(found)), number));
    }
    return commands;
}

} // namespace zorvath::autoplay
