/*
 * Checks how script text becomes a list of commands, without running a game. The first test parses
 * one long valid script and looks at the kind, arguments and source line of the results. The
 * second feeds in broken scripts one by one and expects a ScriptError with the right line and
 * message.
 */
#include "Script.h"

#include <gtest/gtest.h>

namespace zorvath::autoplay {
namespace {

TEST(AutoplayScript, ReadsEveryCommandSkippingBlankLinesAndComments)
{
    const auto commands = parseScript("# a game\n"
                                      "frames 12\n"
                                      "\n"
                                      "until states.game.Welcome   # first run\n"
                                      "until states.game.InitLevel max 600\n"
                                      "tap 10 20.5\n"
                                      "tap continuebtn\n"
                                      "press left\n"
                                      "press hit slot 5\n"
                                      "press miss slot -2\n"
                                      "key back\n"
                                      "deactivate\n"
                                      "activate\n"
                                      "answer video late\n"
                                      "answer advert none\n"
                                      "screenshot out/front.png\n"
                                      "quit\n"
                                      "# nothing but comments after the end\n");
    // Stops the test on a wrong size, so the indexing below stays in range.
    ASSERT_EQ(commands.size(), 15u);
    using Kind = Command::Kind;
    EXPECT_EQ(commands[0].kind, Kind::frames);
    EXPECT_EQ(commands[0].count, 12);
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_EQ(commands[1].kind, Kind::until);
    EXPECT_EQ(commands[1].text, "states.game.Welcome");
    // No max was given, so the default applies.
    EXPECT_EQ(commands[1].count, DEFAULT_UNTIL_FRAMES);
    EXPECT_EQ(commands[1].line, 4);
    EXPECT_EQ(commands[2].count, 600);
    // Two numbers after tap make a position, a single word makes a name.
    EXPECT_EQ(commands[3].kind, Kind::tapAt);
    EXPECT_EQ(commands[3].x, 10);
    EXPECT_EQ(commands[3].y, 20.5);
    EXPECT_EQ(commands[4].kind, Kind::tapName);
    EXPECT_EQ(commands[4].text, "continuebtn");
    EXPECT_EQ(commands[5].kind, Kind::press);
    EXPECT_EQ(commands[5].shot, Shot::left);
    // A slot turns press into a different kind of command. The shot "hit" needs one: on its own it
    // is refused in the test below.
    EXPECT_EQ(commands[6].kind, Kind::pressAtSlot);
    EXPECT_EQ(commands[6].shot, Shot::hit);
    EXPECT_EQ(commands[6].slot, 5);
    EXPECT_EQ(commands[7].shot, Shot::miss);
    // Slots may be negative, unlike frame counts and tap positions.
    EXPECT_EQ(commands[7].slot, -2);
    EXPECT_EQ(commands[8].kind, Kind::keyBack);
    EXPECT_EQ(commands[9].kind, Kind::deactivate);
    EXPECT_EQ(commands[10].kind, Kind::activate);
    EXPECT_EQ(commands[11].kind, Kind::answerVideo);
    EXPECT_EQ(commands[11].answer, VideoAnswer::late);
    EXPECT_EQ(commands[12].kind, Kind::answerAdvert);
    EXPECT_EQ(commands[12].advert, AdvertAnswer::none);
    EXPECT_EQ(commands[13].kind, Kind::screenshot);
    EXPECT_EQ(commands[13].text, "out/front.png");
    EXPECT_EQ(commands[14].kind, Kind::quit);
    EXPECT_EQ(commands[14].line, 17);
}

TEST(AutoplayScript, ABadLineIsAnErrorNamingItsLine)
{
    const struct {
        const char* script;
        int line;
        const char* says;
    } cases[] = {
        { "frames 1\nfly away\n", 2, "unknown command \"fly\"" },
        { "frames\n", 1, "frames N" },
        { "frames -3\n", 1, "0 or more" },
        { "frames 2x\n", 1, "\"2x\"" },
        { "\n\nuntil\n", 3, "until STATE" },
        { "until A.B min 3\n", 1, "until STATE" },
        { "until A.B max many\n", 1, "\"many\"" },
        { "tap 1 2 3\n", 1, "tap X Y" },
        { "tap -1 2\n", 1, "stage pixel" },
        { "press up\n", 1, "\"up\"" },
        { "press hit\n", 1, "\"hit\"" },
        { "press left at 5\n", 1, "slot K" },
        { "press left slot five\n", 1, "\"five\"" },
        { "key enter\n", 1, "\"enter\"" },
        { "answer video maybe\n", 1, "answer video" },
        { "answer advert completed\n", 1, "answer advert loaded|failed|none|late" },
        { "answer banner loaded\n", 1, "answer advert" },
        { "screenshot shot.jpg\n", 1, ".png" },
        { "quit now\n", 1, "quit" },
        { "frames 1\nquit\n\n# done\nframes 3\n", 5, "nothing can follow" },
        { "kill\ntap 1 1\n", 2, "nothing can follow" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        try {
            (void)parseScript(c.script);
            // Reached only when parsing succeeds; the failure is recorded and the remaining cases
            // still run.
            ADD_FAILURE() << "no error";
        } catch (const ScriptError& error) {
            EXPECT_EQ(error.line(), c.line);
            const std::string message = error.what();
            EXPECT_EQ(message.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
}

} // namespace
} // namespace zorvath::autoplay
