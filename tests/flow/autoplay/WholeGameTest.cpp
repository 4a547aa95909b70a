#include "Autopilot.h"
#include "ScriptedPlayer.h"
#include "StoredValues.h"
#include "config/Strokes.h"
#include "data/Id.h"
#include "engine/format/WithCommas.h"
#include "model/GameState.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/TextField.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace zorvath::autoplay {
namespace {

// One line of the trace, with the few fields the checks read.
struct Line {
    std::string text;

    [[nodiscard]] bool is(std::string_view type) const
    {
        return text.find("\"type\":\"" + std::string(type) + "\"") != std::string::npos;
    }
    [[nodiscard]] bool has(std::string_view part) const { return text.find(part) != std::string::npos; }
    [[nodiscard]] long long number(std::string_view key) const
    {
        const std::size_t at = text.find("\"" + std::string(key) + "\":");
        return at == std::string::npos ? -1 : std::atoll(text.c_str() + at + key.size() + 3);
    }
    [[nodiscard]] std::uint64_t frame() const { return static_cast<std::uint64_t>(number("frame")); }
};

std::vector<Line> readTrace(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::vector<Line> lines;
    for (std::string text; std::getline(in, text);)
        lines.push_back(Line { text });
    return lines;
}

std::vector<Line> select(const std::vector<Line>& lines, std::string_view type, std::string_view part = {})
{
    std::vector<Line> result;
    for (const Line& line : lines) {
        if (line.is(type) && line.has(part))
            result.push_back(line);
    }
    return result;
}

const platform::TextField* textField(platform::DisplayObject* object, const std::string& name)
{
    auto* container = dynamic_cast<platform::DisplayObjectContainer*>(object);
    if (container == nullptr)
        return nullptr;
    for (int i = 0; i < container->numChildren(); ++i) {
        platform::DisplayObject* child = container->getChildAt(i);
        if (auto* field = dynamic_cast<const platform::TextField*>(child); field != nullptr && child->name() == name)
            return field;
        if (const platform::TextField* found = textField(child, name))
            return found;
    }
    return nullptr;
}

class WholeGameTest : public testing::Test {
protected:
    PlayerOptions options() const { return quickOptions(dir.path(), 320, 180); }
    [[nodiscard]] std::filesystem::path database() const { return dir.path() / "data" / "zorvath.db"; }
    [[nodiscard]] StoredValues stored(StoreTable table) const { return StoredValues(database(), table); }

    // The first launch, in a process of its own that ends at once, mid-ball: fresh start, a
    // game played to its end with an extra life, and the next game begun.
    void firstLaunchKilledMidBall()
    {
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            _exit(playFirstLaunch());
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the first launch stopped at step " << WEXITSTATUS(status);
    }

    // Each step that fails ends the process with its own number.
    int playFirstLaunch()
    {
        ScriptedPlayer player(options());
        Autopilot pilot(player);
        const auto inState
            = [&](std::string_view state) { return [&player, state] { return player.game().stateName() == state; }; };
        try {
            player.run(parseScript("until states.game.Welcome max 400\n"));
        } catch (const ScriptError&) {
            return 10;
        }
        rowsAtLaunch = static_cast<int>(stored(StoreTable::settings).size() + stored(StoreTable::help).size()
            + stored(StoreTable::stats).size() + stored(StoreTable::currentGame).size());
        std::ofstream(dir.path() / "rows") << rowsAtLaunch;

        // The introduction cards and the level's card, then six balls pressed at slot 5 on the
        // side that meets the bat, as a script says it.
        if (!pilot.playUntil([&] { return player.ballInPlay().has_value(); }, 20000))
            return 11;
        try {
            player.run(parseScript("press hit slot 5\npress hit slot 5\npress hit slot 5\n"
                                   "press hit slot 5\npress hit slot 5\npress hit slot 5\n"));
        } catch (const ScriptError&) {
            return 18;
        }
        if (!pilot.playUntil([&] { return player.ballsCompleted() == 6; }, 2000))
            return 19;
        // Level 2: a pause while the ball flies, the sound switched off in the menu.
        if (!pilot.playUntil(
                [&] {
                    const auto ball = player.ballInPlay();
                    return ball && ball->slot && *ball->slot >= -8;
                },
                4000))
            return 12;
        try {
            player.run(parseScript("tap pausebutton\nframes 120\ntap sound\nframes 10\ntap resume\n"));
        } catch (const ScriptError&) {
            return 13;
        }
        // Every life lost to late shots (slot 10: a miss or an edge); the first game
        // over is answered by a whole video.
        pilot.slot = 10;
        pilot.buttons = { "continuebtn" };
        player.answerVideo(VideoAnswer::completed);
        if (!pilot.playUntil(inState("states.game.ExtraLife"), 60000))
            return 14;
        pilot.buttons = { "nobtn", "cancel" };
        if (!pilot.playUntil(inState("states.game.GameStats"), 60000))
            return 15;
        // Play again, and the process ends while the second ball of the new game flies.
        pilot.slot = 5;
        pilot.buttons = { "playbtn" };
        const std::uint64_t before = player.ballsCompleted();
        if (!pilot.playUntil([&] { return player.ballsCompleted() == before + 1; }, 20000))
            return 16;
        if (!pilot.playUntil([&] { return player.ballInPlay() && player.ballInPlay()->slot; }, 20000))
            return 17;
        player.kill();
        return 0;
    }

    platform::TempDirectory dir;
    int rowsAtLaunch { 0 };
};

TEST_F(WholeGameTest, AGamePlayedKilledResumedAndQuit)
{
    firstLaunchKilledMidBall();
    const std::vector<Line> first = readTrace(options().trace);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first.back().is("kill"));

    // A fresh database holds every default row; the first-run help follows the splash on the
    // first frame at which 5 s have passed (the clock reads floor(1000 n / 60) ms on frame n).
    int rows = 0;
    std::ifstream(dir.path() / "rows") >> rows;
    EXPECT_EQ(rows, 75);
    const auto welcome = select(first, "state", R"("to":"states.game.Welcome")");
    ASSERT_EQ(welcome.size(), 1u);
    EXPECT_EQ(welcome[0].frame(), 300u);

    // Six sixes: slot 5 of every timing array is a six; level 2 begins and the level was perfect.
    const auto balls = select(first, "ball", R"("cancelled":false)");
    ASSERT_GE(balls.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(balls[i].text);
        EXPECT_EQ(balls[i].number("shotFrame"), 5);
        EXPECT_TRUE(balls[i].has(R"("hitResult":"Six")"));
        EXPECT_EQ(balls[i].number("shotScore"), Strokes::scoreAt(Strokes::HIT_SCORE_ARRAY, 5));
        EXPECT_EQ(balls[i].number("lives"), 3);
    }
    EXPECT_EQ(balls[5].number("level"), 2);
    EXPECT_EQ(balls[5].number("balls"), 0);
    const long long levelOneRuns = balls[5].number("runs");
    EXPECT_EQ(levelOneRuns % 36, 0) << "six sixes, times the level's run multiplier";

    // The pause: nothing of the ball moves until Resume, and the sound setting is stored.
    const auto pause = select(first, "analytics", R"("event":"Pause")");
    const auto resume = select(first, "analytics", R"("event":"Resume")");
    ASSERT_EQ(pause.size(), 1u);
    ASSERT_EQ(resume.size(), 1u);
    EXPECT_GE(resume[0].frame() - pause[0].frame(), 130u);
    for (const Line& line : first) {
        if (line.frame() > pause[0].frame() && line.frame() <= resume[0].frame()) {
            EXPECT_FALSE(line.is("state") || line.is("ball")) << line.text;
        }
    }
    EXPECT_EQ(select(first, "analytics", R"("event":"Sound state","parameters":{"sound":"off"})").size(), 1u);

    // Every life lost, one gained through the whole video, the game over and its statistics.
    EXPECT_EQ(select(first, "analytics", R"("event":"Life lost")").size(), 4u);
    EXPECT_EQ(select(first, "videoAnswer", R"("answer":"completed")").size(), 1u);
    const auto extraLife = select(first, "state", R"("to":"states.game.ExtraLife")");
    ASSERT_EQ(extraLife.size(), 1u);
    for (const Line& line : select(first, "ball", R"("cancelled":false)")) {
        if (line.frame() > extraLife[0].frame()) {
            EXPECT_TRUE(line.number("lives") == 1 || (line.number("lives") == 0 && line.has(R"("out":true)")))
                << "the first ball after the extra life: " << line.text;
            break;
        }
    }
    EXPECT_EQ(select(first, "state", R"("to":"states.game.GameStats")").size(), 1u);
    EXPECT_TRUE(select(first, "uncaughtError").empty());
    EXPECT_TRUE(select(first, "analyticsError").empty());
    const auto played = select(first, "ball", R"("cancelled":false)");
    long long finalRuns = -1;
    for (const Line& line : played) {
        if (line.number("lives") == 0)
            finalRuns = line.number("runs");
    }
    EXPECT_GE(finalRuns, levelOneRuns);
    const StoredValues stats = stored(StoreTable::stats);
    EXPECT_EQ(stats.number(std::string(Id::statsGamesPlayed)), 1);
    EXPECT_EQ(stats.number(std::string(Id::statsHighScore)), finalRuns);
    EXPECT_EQ(stored(StoreTable::settings).text(std::string(Id::settingsVolume)), "0");

    // Killed while the new game's second ball flew: the file holds the first ball's end.
    const Line& lastBall = played.back();
    const StoredValues killed = stored(StoreTable::currentGame);
    EXPECT_EQ(killed.number(std::string(Id::gameInProgress)), 1);
    EXPECT_EQ(killed.number(std::string(Id::gameLevel)), 1);
    EXPECT_EQ(killed.number(std::string(Id::gameBalls)), 1);
    EXPECT_EQ(killed.number(std::string(Id::gameLives)), 3);
    EXPECT_EQ(killed.number(std::string(Id::gameScore)), lastBall.number("runs"));
    EXPECT_EQ(lastBall.number("balls"), 1);

    {
        // The relaunch resumes the game under the pause menu, the HUD as it was; Quit leads to
        // the front screen with the best score.
        ScriptedPlayer player(options());
        player.run(parseScript("until states.game.InitDelivery max 400\nframes 30\n"));
        EXPECT_NE(player.findVisible("resume"), nullptr);
        const GameState* model = player.game().game().model();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->level, 1);
        EXPECT_EQ(model->lives, 3);
        const platform::TextField* level = textField(&player.game().stage, "level");
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->text(), "1.1");
        const platform::TextField* score = textField(&player.game().stage, "score");
        ASSERT_NE(score, nullptr);
        EXPECT_EQ(score->text(), engine::withCommas(static_cast<std::uint32_t>(lastBall.number("runs"))));
        player.run(parseScript("tap quit\nuntil states.game.StartGame max 600\nframes 120\n"));
        const platform::TextField* best = textField(player.findVisible("best"), "score");
        ASSERT_NE(best, nullptr);
        EXPECT_EQ(best->text(), engine::withCommas(static_cast<std::uint32_t>(finalRuns)));
        EXPECT_EQ(player.run(parseScript("quit\n")), ScriptedPlayer::Ending::quit);
    }
    const std::vector<Line> second = readTrace(options().trace);
    const std::vector<Line> relaunch(second.begin() + static_cast<std::ptrdiff_t>(first.size()), second.end());
    ASSERT_FALSE(relaunch.empty());
    EXPECT_TRUE(relaunch.front().is("launch"));
    EXPECT_EQ(select(relaunch, "state", R"("to":"states.game.ResumeGame")").size(), 1u);
    EXPECT_EQ(select(relaunch, "analytics", R"("event":"Quit button")").size(), 1u);
    EXPECT_TRUE(relaunch.back().is("quit"));
    EXPECT_EQ(stored(StoreTable::currentGame).number(std::string(Id::gameInProgress)), 0);

    // The next launch shows the front screen with the best score.
    ScriptedPlayer next(options());
    next.run(parseScript("until states.game.StartGame max 600\nframes 120\n"));
    const platform::TextField* best = textField(next.findVisible("best"), "score");
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->text(), engine::withCommas(static_cast<std::uint32_t>(finalRuns)));
}

} // namespace
} // namespace zorvath::autoplay
