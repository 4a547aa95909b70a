/*
 * Plays the game at several screen sizes and saves pictures of three screens, then checks the
 * records the player traced for them. A stored game is seeded first, so that the launch reaches
 * the front screen; a script, an autopilot and another script then lead to a ball and the pause
 * menu. The checks read the trace file after the player is gone, and the pictures stay in a folder
 * named after the size.
 */
#include "Autopilot.h"
#include "ScriptedPlayer.h"
#include "data/Id.h"
#include "flow/WholeGame.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace zorvath::autoplay {
namespace {

void storeAPlayedGame(const std::filesystem::path& data)
{
    std::filesystem::create_directories(data);
    seedStoredGame(data, {}, { { Id::statsGamesPlayed, 1 }, { Id::statsHighScore, 98765 } });
}

class ScreenShapes : public testing::TestWithParam<std::pair<int, int>> { };

// The front screen, a ball in flight and the pause menu, written into the build tree: every
// stage pixel covered, the shot buttons and the HUD inside the safe area.
TEST_P(ScreenShapes, EveryScreenCoversTheStageAndKeepsItsControlsInTheSafeArea)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a whole scene at full size is too slow under the sanitizers";
#endif
    const auto [width, height] = GetParam();
    const std::filesystem::path out
        = std::filesystem::path(ZORVATH_SCREENSHOTS) / (std::to_string(width) + "x" + std::to_string(height));
    std::filesystem::create_directories(out);
    platform::TempDirectory dir;
    const PlayerOptions options = quickOptions(dir.path(), width, height);
    storeAPlayedGame(options.data);
    {
        ScriptedPlayer player(options);
        player.run(parseScript("until states.game.StartGame max 1000\nframes 120\n"));
        player.screenshot((out / "front.png").string());
        Autopilot pilot(player);
        // Both the ball and its slot can be absent, so each is tested before the value is read; a
        // ball whose slot is negative is waited out too.
        ASSERT_TRUE(pilot.playUntil(
            [&] {
                const auto ball = player.ballInPlay();
                return ball && ball->slot && *ball->slot >= 0;
            },
            20000));
        player.screenshot((out / "ball.png").string());
        player.run(parseScript("tap pausebutton\nframes 90\n"));
        player.screenshot((out / "pause.png").string());
    }
    std::ifstream trace(options.trace);
    int screenshots = 0;
    for (std::string line; std::getline(trace, line);) {
        if (line.find(R"("type":"screenshot")") == std::string::npos)
            continue;
        ++screenshots;
        EXPECT_NE(line.find(R"("uncovered":0,)"), std::string::npos) << line;
        EXPECT_NE(line.find(R"("outsideSafeArea":[])"), std::string::npos) << line;
    }
    // Without this count a trace with no screenshot lines would pass, as the loop would have
    // checked nothing.
    EXPECT_EQ(screenshots, 3);
    for (const char* file : { "front.png", "ball.png", "pause.png" })
        EXPECT_GT(std::filesystem::file_size(out / file), 1000u) << file;
}

// The width to height ratios are about 1.78, 1.33 and 2.17. The last argument names each case, as
// in 1920x1080, using only characters that test names allow.
INSTANTIATE_TEST_SUITE_P(ThreeShapes, ScreenShapes,
    testing::Values(std::pair { 1920, 1080 }, std::pair { 1024, 768 }, std::pair { 2340, 1080 }),
    [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

// A portrait screen shows the landscape stage across its width.
INSTANTIATE_TEST_SUITE_P(Portrait, ScreenShapes, testing::Values(std::pair { 1080, 1920 }, std::pair { 300, 2000 }),
    [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

} // namespace
} // namespace zorvath::autoplay
