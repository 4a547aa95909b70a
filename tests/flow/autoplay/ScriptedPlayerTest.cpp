#include "ScriptedPlayer.h"
#include "Autopilot.h"
#include "data/Id.h"
#include "flow/WholeGame.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace zorvath::autoplay {
namespace {

std::vector<std::string> lines(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> result;
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

PlayerOptions smallGame(const platform::TempDirectory& dir)
{
    return quickOptions(dir.path(), 480, 270);
}

bool has(const std::vector<std::string>& trace, const std::string& part)
{
    for (const std::string& line : trace) {
        if (line.find(part) != std::string::npos)
            return true;
    }
    return false;
}

TEST(ScriptedPlayer, TracesTheSplashAndTheStartUpFrameByFrame)
{
    platform::TempDirectory dir;
    const PlayerOptions options = smallGame(dir);
    {
        ScriptedPlayer player(options);
        EXPECT_EQ(player.run(parseScript("frames 3\nscreenshot " + dir.file("splash.png") + "\n")),
            ScriptedPlayer::Ending::scriptEnd);
    }
    const auto trace = lines(options.trace);
    ASSERT_GE(trace.size(), 5u);
    EXPECT_EQ(trace[0], R"({"frame":0,"type":"launch","width":480,"height":270,"seed":1})");
    EXPECT_EQ(trace[1], R"({"frame":0,"type":"state","machine":"game","from":"null","to":"states.game.Splash"})");
    EXPECT_EQ(trace[2], R"({"frame":1,"type":"analyticsStart","version":"1.0.1"})");
    EXPECT_EQ(trace[3],
        R"({"frame":1,"type":"analytics","event":"Screen resolution","parameters":{"size":"480 x 270","dpi":96}})");
    EXPECT_TRUE(has(trace, R"("type":"screenshot")"));
    EXPECT_EQ(trace.back(), R"({"frame":3,"type":"end"})");
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "splash.png"));
    EXPECT_TRUE(std::filesystem::exists(options.data / "zorvath.db"));
    // The analytics calls go to the stored file as well.
    EXPECT_TRUE(has(lines(options.data / "analytics.jsonl"), "Screen resolution"));
}

TEST(ScriptedPlayer, TwoRunsOfOneScriptGiveTheSameTraceAndARelaunchAppendsToIt)
{
    platform::TempDirectory first;
    platform::TempDirectory second;
    const std::vector<Command> script = parseScript("frames 200\nkey back\ndeactivate\nframes 20\nactivate\n"
                                                    "tap 240 135\nframes 200\n");
    for (const auto* dir : { &first, &second }) {
        ScriptedPlayer player(smallGame(*dir));
        player.run(script);
    }
    const auto trace = lines(smallGame(first).trace);
    EXPECT_EQ(trace, lines(smallGame(second).trace));
    EXPECT_TRUE(has(trace, R"({"frame":200,"type":"deactivate"})"));

    {
        ScriptedPlayer relaunch(smallGame(first));
        relaunch.run(parseScript("frames 2\n"));
    }
    const auto appended = lines(smallGame(first).trace);
    ASSERT_GT(appended.size(), trace.size());
    EXPECT_EQ(std::vector<std::string>(appended.begin(), appended.begin() + trace.size()), trace);
    EXPECT_EQ(appended[trace.size()].find(R"({"frame":0,"type":"launch")"), 0u);
}

TEST(ScriptedPlayer, ACommandThatCannotBeCarriedOutIsAnErrorNamingItsLine)
{
    platform::TempDirectory dir;
    ScriptedPlayer player(smallGame(dir));
    try {
        player.run(parseScript("frames 1\n\nuntil states.game.Nowhere max 30\n"));
        ADD_FAILURE() << "no error";
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.line(), 3);
        EXPECT_NE(std::string(error.what()).find("states.game.Nowhere in 30 frames"), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(player.frame(), 31u);
    try {
        player.run(parseScript("tap nosuchbutton\n"));
        ADD_FAILURE() << "no error";
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.line(), 1);
        EXPECT_NE(std::string(error.what()).find("\"nosuchbutton\""), std::string::npos);
    }
}

TEST(ScriptedPlayer, APressAtASlotTheBallNeverReachesIsAnError)
{
    platform::TempDirectory dir;
    const PlayerOptions options = quickOptions(dir.path(), 320, 180);
    std::filesystem::create_directories(options.data);
    seedStoredGame(options.data, {}, { { Id::statsGamesPlayed, 1 } });
    ScriptedPlayer player(options);
    Autopilot pilot(player);
    ASSERT_TRUE(pilot.playUntil([&] { return player.ballInPlay().has_value(); }, 5000));
    try {
        player.run(parseScript("\npress miss slot 40\n"));
        ADD_FAILURE() << "no error";
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.line(), 2);
        EXPECT_NE(std::string(error.what()).find("the ball was dead before timing slot 40"), std::string::npos)
            << error.what();
    }
    EXPECT_FALSE(player.ballInPlay().has_value()) << "the ball went past the bat unplayed";
}

TEST(ScriptedPlayer, QuitEndsTheApplicationAsTheSystemClosingItWould)
{
    platform::TempDirectory dir;
    const PlayerOptions options = smallGame(dir);
    {
        ScriptedPlayer player(options);
        EXPECT_EQ(player.run(parseScript("frames 5\nquit\n")), ScriptedPlayer::Ending::quit);
        EXPECT_TRUE(player.game().quitRequested());
        EXPECT_FALSE(player.step());
    }
    const auto trace = lines(options.trace);
    EXPECT_EQ(trace.back(), R"({"frame":5,"type":"quit"})");
}

} // namespace
} // namespace zorvath::autoplay
