#include "Autopilot.h"
#include "ScriptedPlayer.h"
#include "config/LevelTypeIds.h"
#include "config/Levels.h"
#include "data/Id.h"
#include "flow/WholeGame.h"
#include "platform/BitmapData.h"
#include "platform/Renderer.h"
#include "services/HelpScreens.h"
#include "states/delivery/DeliveryManager.h"
#include "states/delivery/DeliveryManagerProvider.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorvath::autoplay {
namespace {

// Every new game compared here plays this level type: medium pace, no features.
constexpr int NEW_GAME_LEVEL = LevelTypeIds::standard_medium;
// Frames of a new game compared: a restart's level opening, and a quit's front-screen fade, the
// 7 s opening show and the level opening; one in every `EVERY`.
constexpr int RESTART_FRAMES = 300;
constexpr int QUIT_FRAMES = 780;
constexpr int EVERY = 12;

using Picture = std::vector<std::uint32_t>;

// One launch of the whole game at a small size, after a game played before (so a quit leads to
// the front screen). Frames last 16, 17 and 17 ms in turn: the input that starts a new game lands
// on a frame number divisible by 3, so every new game sees the same frame lengths.
class Launch {
public:
    explicit Launch(const std::filesystem::path& dir)
    {
        const PlayerOptions options = quickOptions(dir, 320, 180);
        std::filesystem::create_directories(options.data);
        seedStoredGame(options.data, {}, { { Id::statsGamesPlayed, 1 } });
        player = std::make_unique<ScriptedPlayer>(options);
        pilot = std::make_unique<Autopilot>(*player);
        pilot->buttons = {};
    }

    [[nodiscard]] std::string_view state() const { return player->game().stateName(); }
    [[nodiscard]] bool cardUp() const { return player->game().game().helpScreens()->card() != nullptr; }

    // Plays on as the autopilot does (shots at its slot, cards dismissed) until `done`.
    void playUntil(const std::function<bool()>& done, const std::string& what, int maxFrames = 6000)
    {
        ASSERT_TRUE(pilot->playUntil(done, maxFrames)) << "never reached " << what << " (in " << state() << ")";
    }
    // Frames with no input at all until `done`.
    void stepUntil(const std::function<bool()>& done, const std::string& what, int maxFrames = 1200)
    {
        for (int i = 0; i < maxFrames && !done(); ++i)
            player->step();
        ASSERT_TRUE(done()) << "never reached " << what << " (in " << state() << ")";
    }
    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            player->step();
    }
    void toAlignedFrame()
    {
        while (player->frame() % 3 != 0)
            player->step();
    }
    void tap(const std::string& name)
    {
        ASSERT_TRUE(player->tapNamed(name)) << name << " is not on the screen (in " << state() << ")";
    }
    // The front screen's or the statistics screen's play, from the first frame it can be tapped.
    void tapPlay()
    {
        playUntil([&] { return player->findVisible("playbtn") != nullptr; }, "a play button");
        frames(60);
        toAlignedFrame();
        tap("playbtn");
    }
    // The bonus mode hides the pause button; leaving the application opens the menu there too.
    void openPauseMenu()
    {
        if (player->findVisible(PAUSE_BUTTON) != nullptr) {
            tap(PAUSE_BUTTON);
        } else {
            player->deactivate();
            player->activate();
        }
        frames(20);
        toAlignedFrame();
    }
    void restartInto(int levelType)
    {
        Levels::fillWith(levelType);
        openPauseMenu();
        tap("restart");
    }

    [[nodiscard]] Picture picture()
    {
        const platform::BitmapData& image = renderer.render(player->game().stage);
        Picture pixels;
        pixels.reserve(static_cast<std::size_t>(image.width() * image.height()));
        for (int y = 0; y < image.height(); ++y)
            pixels.insert(pixels.end(), image.scanLine(y), image.scanLine(y) + image.width());
        return pixels;
    }
    // The frames of a new game begun by the input just made; a quit's from the frame its game
    // state begins, so that the way to it (front or statistics screen) does not count.
    [[nodiscard]] std::vector<Picture> capture(int count, bool fromInitGame)
    {
        if (fromInitGame) {
            EXPECT_TRUE(pilot->playUntil([&] { return state() == "states.game.InitGame"; }, 600));
            entryPhase = player->frame() % 3;
        }
        std::vector<Picture> pictures;
        for (int k = 1; k <= count; ++k) {
            player->step();
            if (k % EVERY == 0)
                pictures.push_back(picture());
        }
        return pictures;
    }

    std::unique_ptr<ScriptedPlayer> player;
    std::unique_ptr<Autopilot> pilot;
    platform::Renderer renderer;
    std::uint64_t entryPhase { 0 };
};

// The first frame that differs and how many of its pixels do; empty when all match.
std::string difference(const std::vector<Picture>& fresh, const std::vector<Picture>& after)
{
    if (fresh.size() != after.size())
        return "the new game showed " + std::to_string(after.size()) + " frames";
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        std::size_t differing = 0;
        for (std::size_t p = 0; p < fresh[i].size(); ++p)
            differing += fresh[i][p] != after[i][p] ? 1 : 0;
        if (differing > 0)
            return "frame " + std::to_string((i + 1) * EVERY) + ": " + std::to_string(differing) + " pixels differ";
    }
    return {};
}

struct Phase {
    const char* name;
    int levelType;
    // From a level's start (its opening under way) to the phase.
    std::function<void(Launch&)> reach;
};

class NewGameSceneTest : public testing::Test {
protected:
    void TearDown() override { Levels::fillWith(std::nullopt); }

    platform::TempDirectory dir;
};

TEST_F(NewGameSceneTest, ARestartOrAQuitAtAnyPhaseStartsFromTheSceneOfAFreshLaunch)
{
    Levels::fillWith(NEW_GAME_LEVEL);
    std::vector<Picture> freshRestart;
    std::vector<Picture> freshStart;
    std::uint64_t freshPhase = 0;
    {
        // A restart as the first game begins, before its opening has changed anything.
        Launch fresh(dir.path() / "restart");
        fresh.tapPlay();
        fresh.playUntil([&] { return fresh.state() == "states.game.InitGame"; }, "the game");
        fresh.openPauseMenu();
        fresh.tap("restart");
        freshRestart = fresh.capture(RESTART_FRAMES, false);
    }
    {
        Launch fresh(dir.path() / "start");
        fresh.tapPlay();
        freshStart = fresh.capture(QUIT_FRAMES, true);
        freshPhase = fresh.entryPhase;
    }

    const auto inState
        = [](Launch& l, std::string_view name) { l.playUntil([&] { return l.state() == name; }, std::string(name)); };
    const auto ballIn = [](Launch& l, std::string_view deliveryState) {
        l.playUntil(
            [&] {
                const auto ball = l.player->ballInPlay();
                return ball && ball->manager->fsm.currentStateName() == deliveryState;
            },
            std::string(deliveryState));
    };
    const Phase phases[] = {
        // The random pace keeps the machine's eye shut and hides the speed.
        { "level intro", LevelTypeIds::standard_all,
            [&](Launch& l) {
                l.stepUntil([&] { return l.state() == "states.game.InitLevel"; }, "the level");
                l.frames(45);
            } },
        { "level card", LevelTypeIds::standard_all,
            [&](Launch& l) {
                l.stepUntil([&] { return l.state() == "states.game.InitLevel" && l.cardUp(); }, "the level card");
            } },
        { "ball in flight", LevelTypeIds::standard_all,
            [&](Launch& l) { ballIn(l, "states.delivery.BallApproaching"); } },
        // A six on the TVs, the batsman's stroke and the ball's flight under way.
        { "result", NEW_GAME_LEVEL,
            [&](Launch& l) {
                ballIn(l, "states.delivery.BallApproaching");
                l.playUntil(
                    [&] {
                        const auto& all = l.player->game().game().deliveries()->all();
                        return !all.empty() && all.front()->fsm.currentStateName() == "states.delivery.BowlComplete";
                    },
                    "the result");
                l.frames(10);
            } },
        { "bonus opening", LevelTypeIds::special_fast_SuperSixtySecs,
            [&](Launch& l) {
                inState(l, "states.game.InitSixtySecs");
                l.frames(90);
            } },
        { "bonus play", LevelTypeIds::special_fast_SuperSixtySecs,
            [&](Launch& l) {
                inState(l, "states.game.PlaySixtySecs");
                const std::uint64_t before = l.player->ballsCompleted();
                l.playUntil([&] { return l.player->ballsCompleted() >= before + 2; }, "two bonus balls");
                l.frames(30);
            } },
    };

    Launch chain(dir.path() / "chain");
    Levels::fillWith(phases[0].levelType);
    chain.tapPlay();
    for (std::size_t i = 0; i < std::size(phases); ++i) {
        const Phase& phase = phases[i];
        SCOPED_TRACE(phase.name);
        phase.reach(chain);
        chain.restartInto(NEW_GAME_LEVEL);
        EXPECT_EQ(difference(freshRestart, chain.capture(RESTART_FRAMES, false)), "") << "restart";

        chain.restartInto(phase.levelType);
        phase.reach(chain);
        Levels::fillWith(NEW_GAME_LEVEL);
        chain.openPauseMenu();
        chain.tap("quit");
        chain.tapPlay();
        EXPECT_EQ(difference(freshStart, chain.capture(QUIT_FRAMES, true)), "") << "quit";
        EXPECT_EQ(chain.entryPhase, freshPhase);

        chain.restartInto(i + 1 < std::size(phases) ? phases[i + 1].levelType : LevelTypeIds::standard_slowStraight);
    }

    // Game over, edges onto the stumps, the offer declined; play again from the statistics.
    SCOPED_TRACE("game over");
    chain.pilot->slot = 1;
    chain.pilot->buttons = { "nobtn" };
    chain.playUntil([&] { return chain.state() == "states.game.GameStats"; }, "the statistics", 12000);
    chain.pilot->buttons = {};
    Levels::fillWith(NEW_GAME_LEVEL);
    chain.tapPlay();
    EXPECT_EQ(difference(freshStart, chain.capture(QUIT_FRAMES, true)), "") << "play again";
    EXPECT_EQ(chain.entryPhase, freshPhase);
}

} // namespace
} // namespace zorvath::autoplay
