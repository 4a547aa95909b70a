/*
 * Drives a whole headless game from a stored mid-level position and checks what the pause menu
 * does to it. The fixture seeds the storage, launches past the splash and leaves each test with
 * the menu already open, so tests that need a running game tap resume first. Taps, keys and
 * lifecycle changes go in through the app's test doubles, time moves only by explicit steps, and
 * results are read from the game, its stores and the recorded analytics. The last test uses no
 * fixture: it kills a forked child in play and launches again on the same storage.
 */
#include "flow/WholeGame.h"
#include "support/RecordingAnalytics.h"
#include "support/TempDirectory.h"

#include "data/Analytics.h"
#include "data/Id.h"
#include "data/StoreManager.h"
#include "display/GameDisplay.h"
#include "display/StatsScreen.h"
#include "engine/audio/SoundManager.h"
#include "engine/events/TickProvider.h"
#include "model/GameState.h"
#include "platform/Error.h"
#include "services/HelpScreens.h"
#include "services/ShotControl.h"
#include "states/Pause.h"
#include "states/delivery/DeliveryManager.h"
#include "states/delivery/DeliveryManagerProvider.h"
#include "states/game/StartGame.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace zorvath {
namespace {

// A game stored mid-level by an earlier run: level 2, one ball bowled, three lives.
void seedMidLevelGame(const std::filesystem::path& dir)
{
    seedStoredGame(dir,
        { { Id::gameInProgress, 1 }, { Id::gameLevel, 2 }, { Id::gameBalls, 1 }, { Id::gameLives, 3 },
            { Id::gameScore, 10 } },
        { { Id::statsGamesPlayed, 1 } });
}

// Each test gets a fresh directory and a fresh game, so nothing stored by one test reaches the
// next.
class PauseMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The stored game has to be on disk before the app is built and launched, as the launch is
        // what resumes it.
        seedMidLevelGame(dir.path());
        app = std::make_unique<HeadlessGame>(dir.path(), smallScreen());
        ASSERT_TRUE(launchPastSplash(*app));
        ASSERT_EQ(app->stateName(), "states.game.InitDelivery");
    }

    Game& game() { return app->zorvath->game(); }
    Pause& pause() { return *game().pause(); }

    // A failed ASSERT in here returns from this helper only; the calling test goes on and fails at
    // its own checks.
    void tapMenu(const char* button)
    {
        auto* menu = dynamic_cast<platform::DisplayObjectContainer*>(pause().menu());
        ASSERT_NE(menu, nullptr);
        platform::DisplayObject* target = menu->getChildByName(button);
        ASSERT_NE(target, nullptr) << button;
        app->backend.tap(*target);
    }

    [[nodiscard]] DeliveryManager& ball() { return *game().deliveries()->all().front(); }
    [[nodiscard]] std::string ballState() { return std::string(ball().fsm.currentStateName()); }

    // Declared before the app so that it is destroyed after it: members go in reverse order, and
    // the game must close before its storage disappears.
    platform::TempDirectory dir;
    std::unique_ptr<HeadlessGame> app;
};

TEST_F(PauseMenuTest, TheResumedGameIsFrozenUnderTheMenuUntilResume)
{
    ASSERT_TRUE(pause().isOpen());
    ASSERT_TRUE(ball().inPlay());
    // The state name and the duration are copied before the steps, so the later comparison is with
    // values from before the wait.
    const std::string frozenState = ballState();
    const double duration = game().model()->gameDuration;
    app->steps(180);
    EXPECT_EQ(ballState(), frozenState);
    EXPECT_EQ(game().model()->gameDuration, duration);
    EXPECT_FALSE(game().shotControl()->running());

    tapMenu("resume");
    EXPECT_FALSE(pause().isOpen());
    EXPECT_FALSE(game().tickProvider().paused);
    EXPECT_TRUE(game().pauseButton()->visible());
    EXPECT_TRUE(game().model()->playing);
    // The sound setting is on: the volume rises again from silence.
    app->steps(90);
    EXPECT_DOUBLE_EQ(game().soundManager()->volume(), 1);
    EXPECT_GT(game().model()->gameDuration, duration);
    // Seeded with one ball and three lives, the flight can end either way: the ball counts, making
    // 2, or a life is lost, leaving fewer than 3. Either proves that the delivery finished.
    EXPECT_TRUE(app->stepUntil([&] { return game().model()->balls == 2 || game().model()->lives < 3; }, 600))
        << "the frozen ball flies on and is bowled out";
}

TEST_F(PauseMenuTest, ThePauseButtonAndTheBackKeyOpenAndCloseTheMenu)
{
    tapMenu("resume");
    app->step();
    app->backend.tap(*game().pauseButton());
    ASSERT_TRUE(pause().isOpen());
    EXPECT_TRUE(game().tickProvider().paused);
    EXPECT_FALSE(game().pauseButton()->visible());
    const auto& calls = app->analytics.calls;
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const auto& c) { return c.name == "Pause"; }));

    app->backend.pressKey(platform::KeyCode::back);
    EXPECT_FALSE(pause().isOpen());
    EXPECT_FALSE(game().tickProvider().paused);
}

TEST_F(PauseMenuTest, TheSoundButtonStoresTheSettingAndTheGameGoesOnSilent)
{
    tapMenu("sound");
    EXPECT_FALSE(pause().soundOn());
    EXPECT_EQ(app->zorvath->storeManager()->settingsStore->retrieve(Id::settingsVolume), "0");
    tapMenu("resume");
    // As many steps as the volume needs to be back at 1 when sound is on, so a 0 here cannot be a
    // rise that has yet to begin.
    app->steps(90);
    EXPECT_EQ(game().soundManager()->volume(), 0);
    const auto& calls = app->analytics.calls;
    const auto soundState
        = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.name == "Sound state"; });
    // Guards the dereference below: with no such call recorded the iterator would be the end of
    // the list.
    ASSERT_NE(soundState, calls.end());
    EXPECT_EQ(std::get<std::string>(soundState->parameters.at(0).second), "off");
}

TEST_F(PauseMenuTest, RestartBeginsANewGameWithNoBallRunningAndTheInputStopped)
{
    tapMenu("restart");
    EXPECT_FALSE(pause().isOpen());
    EXPECT_EQ(app->stateName(), "states.game.InitLevel");
    // The seed was level 2 with a score of 10, so level 1 and no runs can only come from a new
    // game. Three lives are the same in both.
    const GameState& model = *game().model();
    EXPECT_EQ(model.level, 1);
    EXPECT_EQ(model.lives, 3);
    EXPECT_EQ(model.runs, 0);
    for (DeliveryManager* manager : game().deliveries()->all())
        EXPECT_FALSE(manager->inPlay());
    EXPECT_FALSE(game().shotControl()->running());
    EXPECT_EQ(game().shotControl()->runCount(), 0);
    // The store is checked as well as the model: the new game counts as in progress, and its 0 has
    // replaced the stored 10.
    EXPECT_EQ(app->zorvath->storeManager()->gameStatsStore->retrieve(Id::gameInProgress), 1);
    EXPECT_EQ(app->zorvath->storeManager()->gameStatsStore->retrieve(Id::gameScore), 0);
}

TEST_F(PauseMenuTest, QuitClosesTheStoredGameAndShowsTheFrontScreenInSilence)
{
    tapMenu("quit");
    EXPECT_FALSE(pause().isOpen());
    EXPECT_EQ(app->stateName(), "states.game.StartGame");
    EXPECT_EQ(app->zorvath->storeManager()->gameStatsStore->retrieve(Id::gameInProgress), 0);
    for (DeliveryManager* manager : game().deliveries()->all())
        EXPECT_FALSE(manager->inPlay());
    EXPECT_FALSE(game().pauseButton()->visible());
    EXPECT_EQ(game().helpScreens()->card(), nullptr);
    // A few steps pass first, so that a sound started late by the front screen would be caught as
    // well.
    app->steps(10);
    for (const auto& playback : app->sound.playbacks())
        EXPECT_FALSE(playback.playing) << playback.soundType;
}

// While the menu is up the front screen's picture is rendered for a quit; going on drops it.
TEST_F(PauseMenuTest, TheFrontScreenAfterAQuitComesAsAPictureRenderedWhileTheMenuIsUp)
{
    ASSERT_NE(game().display()->menuLayout, nullptr);
    tapMenu("resume");
    EXPECT_EQ(game().display()->menuLayout, nullptr);
    app->step();
    app->backend.tap(*game().pauseButton());
    ASSERT_TRUE(pause().isOpen());
    EXPECT_EQ(game().display()->menuLayout, nullptr) << "the frame that opens the menu only shows it";
    // The picture is made on the step after the opening one, so quitting has a layout ready only
    // once this step has run.
    app->step();
    ASSERT_NE(game().display()->menuLayout, nullptr);
    tapMenu("quit");
    ASSERT_EQ(app->stateName(), "states.game.StartGame");
    // The cast to a reference throws if the state is of another type, hence the ASSERT on the
    // state name before it.
    const StatsScreen* screen = dynamic_cast<StartGame&>(*game().currentState()).screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->layoutFromPicture());
}

TEST_F(PauseMenuTest, DeactivationWhilePlayingMutesAndOpensTheMenu)
{
    tapMenu("resume");
    app->steps(30);
    // The volume has to be above zero here, or the silence checked below would prove nothing.
    ASSERT_GT(game().soundManager()->volume(), 0);
    // No step follows before the checks: muting and opening the menu have to happen within this
    // call.
    app->lifecycle.setCovered(true);
    EXPECT_TRUE(pause().isOpen());
    EXPECT_EQ(game().soundManager()->volume(), 0);
    app->lifecycle.setCovered(false);
    EXPECT_TRUE(pause().isOpen()) << "coming back changes nothing in the game";
}

TEST_F(PauseMenuTest, InputLiveAtACountOfZeroDoesNotHoldUpTheMenu)
{
    tapMenu("resume");
    ShotControl& shots = *game().shotControl();
    // The input must be live before the count is reset, since the case under test is live input
    // with nothing left to count down.
    ASSERT_TRUE(app->stepUntil([&] { return shots.running(); }, 600));
    // Initialising sets the count to 0 and leaves the input live: counting down cannot stop it.
    shots.initialise();
    app->backend.tap(*game().pauseButton());
    EXPECT_TRUE(pause().isOpen());
    EXPECT_EQ(shots.runCount(), 0);
    tapMenu("resume");
    // Pausing and resuming have to leave the count at 0, not take it below.
    EXPECT_EQ(shots.runCount(), 0);
}

TEST_F(PauseMenuTest, AnUncaughtErrorIsReportedWithTheCurrentState)
{
    // The code 1009 becomes the report's id as text, and the state's name is appended to the
    // message: "boom" turns into "boom in state states.game.InitDelivery".
    app->errors.run([] { throw platform::Error("boom", 1009); });
    const auto errors = app->analytics.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].id, "1009");
    EXPECT_EQ(errors[0].message, "boom in state states.game.InitDelivery");
}

// A child plays on from a stored game and is killed mid-ball; the next launch resumes with every
// value it had written.
TEST(KilledGame, ALaunchAfterAKillMidBallResumesWithWhatTheChildWrote)
{
    platform::TempDirectory dir;
    seedMidLevelGame(dir.path());
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // The fork comes before any game exists in this process, so parent and child never share an
    // open game or its storage handles.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(pipeEnds[0]);
        HeadlessGame app(dir.path(), smallScreen());
        launchPastSplash(app);
        Pause& pause = *app.zorvath->game().pause();
        auto* menu = dynamic_cast<platform::DisplayObjectContainer*>(pause.menu());
        if (menu != nullptr)
            app.backend.tap(*menu->getChildByName("resume"));
        const GameState& model = *app.zorvath->game().model();
        // Plays on until the values differ from the seeded one ball and three lives; otherwise the
        // parent could not tell the child's writes from the seed.
        app.stepUntil([&] { return model.balls >= 2 || model.lives < 3; }, 900);
        DeliveryManager& ball = *app.zorvath->game().deliveries()->all().front();
        // The kill has to fall within a flight, so the child waits for a ball in play and lets it
        // travel for 20 steps.
        app.stepUntil([&] { return ball.inPlay(); }, 900);
        app.steps(20);
        char line[128];
        // A line such as "2 2 3 14 1" means level 2, two balls, three lives, 14 runs and a ball in
        // play.
        const int length = std::snprintf(line, sizeof line, "%d %d %d %d %d", model.level, model.balls, model.lives,
            model.runs, ball.inPlay() ? 1 : 0);
        if (write(pipeEnds[1], line, static_cast<std::size_t>(length)) != length)
            _exit(2);
        // SIGKILL cannot be caught, so no destructor runs and nothing is saved on the way out:
        // only what was already written survives. The _exit calls keep the child from ever
        // returning into the test runner, and an ordinary exit fails the parent's WIFSIGNALED
        // check.
        kill(getpid(), SIGKILL);
        _exit(1);
    }
    // With this end left open in the parent, the read below would never see the end of the pipe if
    // the child died without writing.
    close(pipeEnds[1]);
    char line[128] = {};
    // One byte is held back so that the zero-filled buffer stays terminated for sscanf.
    const ssize_t got = read(pipeEnds[0], line, sizeof line - 1);
    close(pipeEnds[0]);
    int status = 0;
    // Waiting for the child's end makes sure it has let go of the storage before the second game
    // opens it.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GT(got, 0);
    int level = 0, balls = 0, lives = 0, runs = 0, inPlay = 0;
    ASSERT_EQ(std::sscanf(line, "%d %d %d %d %d", &level, &balls, &lives, &runs, &inPlay), 5);
    EXPECT_EQ(inPlay, 1) << "killed with a ball in the air";

    HeadlessGame app(dir.path(), smallScreen());
    ASSERT_TRUE(launchPastSplash(app));
    const GameState& model = *app.zorvath->game().model();
    EXPECT_EQ(model.level, level);
    EXPECT_EQ(model.balls, balls);
    EXPECT_EQ(model.lives, lives);
    EXPECT_EQ(model.runs, runs);
    EXPECT_TRUE(app.zorvath->game().pause()->isOpen());
}

} // namespace
} // namespace zorvath
