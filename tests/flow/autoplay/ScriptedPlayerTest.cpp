/*
 * Drives whole launches of the game from scripts, in part with an autopilot, and checks the trace
 * file, the errors thrown and the state of the player afterwards. Tests that read the trace give
 * the player a scope of its own, so that it is gone before the file is read. A test that needs a
 * ball seeds a stored game first and lets the autopilot play up to it, then hands over to a script
 * on the same player. The launch carries on from one run call to the next, while line numbers
 * start again with each parsed script.
 */
#include "ScriptedPlayer.h"
#include "Autopilot.h"
#include "data/Id.h"
#include "flow/WholeGame.h"
#include "nativeExtensions/mopub/MoPubRewardedVideo.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Gives the same paths every time for one directory, so a test can call it again to find the trace
// or to relaunch over the same data.
PlayerOptions smallGame(const platform::TempDirectory& dir)
{
    return quickOptions(dir.path(), 480, 270);
}

// A small launch after a game played before: Play on the front screen leads to a level.
PlayerOptions afterAGamePlayed(const platform::TempDirectory& dir)
{
    const PlayerOptions options = quickOptions(dir.path(), 320, 180);
    std::filesystem::create_directories(options.data);
    // The statistics have to be in place before a player launches from these options: with a game
    // count of 1 the launch goes to the front screen, not to the welcome cards.
    seedStoredGame(options.data, {}, { { Id::statsGamesPlayed, 1 } });
    return options;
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
    // Still frame 3, the count the script asked for: taking the screenshot uses up no frame.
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
    // Each run has its own directory, so the second starts without the first one's stored data,
    // and each player is destroyed before the next is made.
    for (const auto* dir : { &first, &second }) {
        ScriptedPlayer player(smallGame(*dir));
        player.run(script);
    }
    const auto trace = lines(smallGame(first).trace);
    // Whole traces are compared line by line, so a record that held a path in the directory or the
    // time of day would break this.
    EXPECT_EQ(trace, lines(smallGame(second).trace));
    // The back key takes no frame, so the deactivation still falls on frame 200.
    EXPECT_TRUE(has(trace, R"({"frame":200,"type":"deactivate"})"));

    {
        ScriptedPlayer relaunch(smallGame(first));
        relaunch.run(parseScript("frames 2\n"));
    }
    const auto appended = lines(smallGame(first).trace);
    // Must hold before the prefix is cut out and the line after it is indexed.
    ASSERT_GT(appended.size(), trace.size());
    EXPECT_EQ(std::vector<std::string>(appended.begin(), appended.begin() + trace.size()), trace);
    // The first new line is the relaunch, with the frame count back at 0.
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
    // One frame from the first command and 30 spent waiting in vain make 31.
    EXPECT_EQ(player.frame(), 31u);
    try {
        // The player can still take commands after an error.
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
    ScriptedPlayer player(afterAGamePlayed(dir));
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

std::vector<std::string> linesOf(const std::vector<std::string>& trace, const std::string& type)
{
    std::vector<std::string> found;
    for (const std::string& line : trace) {
        // The closing quote is part of the search, so "ball" does not match "ballCancelled".
        if (line.find(R"("type":")" + type + "\"") != std::string::npos)
            found.push_back(line);
    }
    return found;
}

// A ball is traced as the model processes it, so a trace replays past a ball cut short after
// that, by the pause menu (marked) or by the end of the process.
TEST(ScriptedPlayer, ABallIsTracedWhenProcessedAndACancellationAfterThatIsMarked)
{
    platform::TempDirectory dir;
    const PlayerOptions options = afterAGamePlayed(dir);
    {
        ScriptedPlayer player(options);
        Autopilot pilot(player);
        ASSERT_TRUE(pilot.playUntil([&] { return player.ballInPlay().has_value(); }, 5000));
        player.run(parseScript("press hit slot 5\n"));
        // The ball already counts as completed here, though it can still be cancelled: the restart
        // from the pause menu comes at least ten frames later.
        ASSERT_TRUE(pilot.playUntil([&] { return player.ballsCompleted() == 1; }, 600));
        player.run(parseScript("frames 5\ntap pausebutton\nframes 5\ntap restart\n"));
        ASSERT_TRUE(pilot.playUntil([&] { return player.ballsCompleted() == 2; }, 5000));
        player.kill();
    }
    const auto trace = lines(options.trace);
    const auto balls = linesOf(trace, "ball");
    ASSERT_EQ(balls.size(), 2u);
    EXPECT_NE(balls[0].find(R"("shotPlayed":true,"batSwung":true)"), std::string::npos) << balls[0];
    EXPECT_NE(balls[0].find(R"("hitResult":"Six")"), std::string::npos) << balls[0];
    // This record was written before the restart, so it keeps false; the cancellation shows only
    // as a line of its own.
    EXPECT_NE(balls[0].find(R"("cancelled":false)"), std::string::npos) << balls[0];
    const auto cancelled = linesOf(trace, "ballCancelled");
    ASSERT_EQ(cancelled.size(), 1u);
    // Gives a line's place in the trace, so a smaller iterator means it was written earlier.
    const auto at = [&](const std::string& line) { return std::find(trace.begin(), trace.end(), line); };
    EXPECT_LT(at(balls[0]), at(cancelled[0]));
    EXPECT_LT(at(cancelled[0]), at(balls[1]));
    EXPECT_NE(trace.back().find(R"("type":"kill")"), std::string::npos);

    // Stub sounds are named by what was played.
    EXPECT_TRUE(has(trace, R"("sound":"BowloRelease")"));
    EXPECT_TRUE(has(trace, R"("sound":"CrowdAmbient")"));
    EXPECT_FALSE(has(trace, R"("sound":"TvSmash")"));
}

// The network shows each video in a new overlay, which may take the freed place of the one
// before: each still gets its own answer.
TEST(ScriptedPlayer, EveryRewardedVideoGetsItsAnswer)
{
    platform::TempDirectory dir;
    const PlayerOptions options = smallGame(dir);
    const std::string unit = "test-unit";
    {
        ScriptedPlayer player(options);
        player.run(parseScript("frames 2\n"));
        // Declared after the player whose extensions it uses, so it is destroyed first.
        MoPubRewardedVideo video(player.game().extensions, unit);
        for (int i = 0; i < 2; ++i) {
            video.load(unit);
            // The answer is given before the video is shown, anew in each round; three frames
            // after the show the overlay must be gone.
            player.run(parseScript("frames 100\nanswer video closed\n"));
            ASSERT_TRUE(video.hasVideo(unit));
            video.show(unit);
            player.run(parseScript("frames 3\n"));
            EXPECT_EQ(player.game().adverts.overlay(), nullptr) << "video " << i + 1;
        }
    }
    EXPECT_EQ(linesOf(lines(options.trace), "videoAnswer").size(), 2u);
}

TEST(ScriptedPlayer, QuitEndsTheApplicationAsTheSystemClosingItWould)
{
    platform::TempDirectory dir;
    const PlayerOptions options = smallGame(dir);
    {
        ScriptedPlayer player(options);
        EXPECT_EQ(player.run(parseScript("frames 5\nquit\n")), ScriptedPlayer::Ending::quit);
        EXPECT_TRUE(player.game().quitRequested());
        // Once the application has quit, a further step reports false.
        EXPECT_FALSE(player.step());
    }
    const auto trace = lines(options.trace);
    // The quit line is the last one: no end record follows it, as one does when a script simply
    // runs out.
    EXPECT_EQ(trace.back(), R"({"frame":5,"type":"quit"})");
}

} // namespace
} // namespace zorvath::autoplay
