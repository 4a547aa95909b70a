#include "flow/WholeGame.h"
#include "support/TempDirectory.h"

#include "config/Levels.h"
#include "data/Id.h"
#include "data/StoreManager.h"
#include "display/GameDisplay.h"
#include "display/StatsScreen.h"
#include "engine/display/StillRenderedAhead.h"
#include "model/GameState.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Renderer.h"
#include "platform/Shape.h"
#include "services/HelpScreens.h"
#include "states/game/Splash.h"
#include "states/game/StartGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace zorvath {
namespace {

bool isEvent(const platform::RecordingAnalytics::Call& call, const std::string& name)
{
    return call.kind == "event" && call.name == name;
}

// The random run relaunches in one process: a launch there must draw its levels as a fresh
// process would, from its own seed, not go on with the last launch's sequence.
TEST(Startup, ALaunchAfterAnotherInOneProcessHasNoLevelSequenceYet)
{
    SeededRandomSource random(7);
    Levels::generateNewLevels(random);
    ASSERT_FALSE(Levels::levels().empty());
    platform::TempDirectory dir;
    HeadlessGame app(dir.path(), smallScreen());
    EXPECT_TRUE(Levels::levels().empty());
}

// The stage as the renderer composes it now, kept past the renderer's next frame.
std::unique_ptr<platform::BitmapData> composed(platform::Renderer& renderer, const platform::Stage& stage)
{
    const platform::BitmapData& image = renderer.render(stage);
    auto copy = std::make_unique<platform::BitmapData>(image.width(), image.height());
    copy->copyPixels(image, 0, 0, image.width(), image.height(), 0, 0);
    return copy;
}

TEST(Startup, SplashFirstThenStoresThenTheGame)
{
    platform::TempDirectory dir;
    HeadlessGame app(dir.path(), smallScreen());

    // Frame 0: only the splash, its figure not yet shown.
    EXPECT_EQ(app.stateName(), "states.game.Splash");
    EXPECT_TRUE(app.analytics.calls.empty());
    EXPECT_EQ(app.zorvath->storeManager(), nullptr);

    // Frame 1: the analytics service and the database.
    app.step();
    ASSERT_GE(app.analytics.calls.size(), 2u);
    EXPECT_EQ(app.analytics.calls[0].kind, "start");
    EXPECT_EQ(app.analytics.calls[0].name, "1.0.1");
    ASSERT_TRUE(isEvent(app.analytics.calls[1], "Screen resolution"));
    EXPECT_EQ(std::get<std::string>(app.analytics.calls[1].parameters.at(0).second), "320 x 180");
    ASSERT_NE(app.zorvath->storeManager(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(app.zorvath->storeManager()->databasePath()));
    EXPECT_EQ(app.zorvath->game().model(), nullptr);
    EXPECT_EQ(app.lifecycle.audioPlaybackMode(), platform::AudioPlaybackMode::Ambient);

    // Frame 2: the game is built.
    app.step();
    EXPECT_NE(app.zorvath->game().model(), nullptr);
    EXPECT_EQ(app.stateName(), "states.game.Splash");
    EXPECT_TRUE(app.analytics.errors().empty());
}

TEST(Startup, TheSplashFigureFadesInFromTwoAndAHalfSecondsAndCompletesAfterFive)
{
    platform::TempDirectory dir;
    HeadlessGame app(dir.path(), smallScreen());
    auto& splash = dynamic_cast<Splash&>(*app.zorvath->game().currentState());
    ASSERT_NE(splash.figure(), nullptr);
    int completions = 0;
    const platform::Connection counting = splash.complete.connect([&] { ++completions; });

    app.steps(149); // 2.483 s
    EXPECT_EQ(splash.figure()->alpha(), 0);
    app.steps(2); // past 2.5 s: the fade has begun
    EXPECT_GT(splash.figure()->alpha(), 0);
    EXPECT_LT(splash.figure()->alpha(), 0.1);
    app.steps(60); // past 3.5 s
    EXPECT_GE(splash.figure()->alpha(), 1);
    app.steps(88); // 4.983 s
    EXPECT_EQ(completions, 0);
    app.steps(2);
    // The game acts on the first one and leaves the splash.
    EXPECT_EQ(completions, 1);
    EXPECT_NE(app.stateName(), "states.game.Splash");
    EXPECT_EQ(app.zorvath->game().container().parent(), app.zorvath.get());
}

TEST(Startup, TheSplashFigureFadesAsOnePicture)
{
    // Half-way through the fade every pixel lies between the picture without the figure and the
    // picture with it, at the fade's alpha: parts drawn over each other never show through.
    platform::TempDirectory dir;
    HeadlessGame app(dir.path(), smallScreen());
    auto& splash = dynamic_cast<Splash&>(*app.zorvath->game().currentState());
    app.steps(180);
    const double alpha = splash.figure()->alpha();
    ASSERT_GT(alpha, 0.3);
    ASSERT_LT(alpha, 0.7);
    auto compose = [&](double shown) {
        splash.figure()->setAlpha(shown);
        platform::Renderer renderer;
        return composed(renderer, app.stage);
    };
    const auto without = compose(0);
    const auto with = compose(1);
    const auto halfway = compose(alpha);
    int figurePixels = 0;
    int worst = 0;
    for (int y = 0; y < halfway->height(); ++y) {
        for (int x = 0; x < halfway->width(); ++x) {
            const std::uint32_t a = without->getPixel32(x, y);
            const std::uint32_t b = with->getPixel32(x, y);
            if (a != b)
                ++figurePixels;
            for (const int shift : { 0, 8, 16 }) {
                const double expected = (1 - alpha) * static_cast<double>((a >> shift) & 0xFF)
                    + alpha * static_cast<double>((b >> shift) & 0xFF);
                const int seen = static_cast<int>((halfway->getPixel32(x, y) >> shift) & 0xFF);
                worst = std::max(worst, static_cast<int>(std::abs(seen - expected)));
            }
        }
    }
    EXPECT_GT(figurePixels, 500);
    EXPECT_LE(worst, 2);
}

TEST(Startup, TheSplashLivesBeforeTheFigureShows)
{
    platform::TempDirectory dir;
    HeadlessGame app(dir.path(), smallScreen());
    auto& splash = dynamic_cast<Splash&>(*app.zorvath->game().currentState());
    platform::Renderer renderer;
    app.steps(30);
    const auto early = composed(renderer, app.stage);
    app.steps(90); // 2 s, the figure still hidden
    ASSERT_EQ(splash.figure()->alpha(), 0);
    const auto later = composed(renderer, app.stage);
    int changed = 0;
    for (int y = 0; y < early->height(); ++y) {
        for (int x = 0; x < early->width(); ++x)
            changed += early->getPixel32(x, y) != later->getPixel32(x, y);
    }
    EXPECT_GT(changed, 100);
}

TEST(Startup, ADatabaseThatCannotBeOpenedKeepsTheSplash)
{
    platform::TempDirectory dir;
    // A directory where the database file belongs can be neither opened nor replaced.
    std::filesystem::create_directories(dir.path() / "zorvath.db");
    HeadlessGame app(dir.path(), smallScreen());
    app.steps(400);

    EXPECT_EQ(app.stateName(), "states.game.Splash");
    EXPECT_FALSE(app.zorvath->startupFailure().empty());
    EXPECT_EQ(app.zorvath->game().model(), nullptr);
    const auto errors = app.analytics.errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find(" in state states.game.Splash"), std::string::npos) << errors[0].message;
}

TEST(Startup, AFirstLaunchGoesFromTheSplashToTheWelcomeCards)
{
    platform::TempDirectory dir;
    HeadlessGame app(dir.path(), smallScreen());
    ASSERT_TRUE(app.stepUntil([&] { return app.zorvath->game().pause() != nullptr; }, 100));
    EXPECT_LT(app.frame(), 30u) << "the scene builds one step per frame";
    EXPECT_EQ(app.stateName(), "states.game.Splash");
    ASSERT_TRUE(app.stepUntil([&] { return app.stateName() != "states.game.Splash"; }, 400));
    // The first absolute tick past 5 s (300 frames are 5 s to within the sum's rounding).
    EXPECT_NEAR(static_cast<double>(app.frame()), 300.5, 0.5);
    EXPECT_EQ(app.stateName(), "states.game.Welcome");
    ASSERT_NE(app.zorvath->game().helpScreens()->card(), nullptr);
    EXPECT_EQ(app.zorvath->game().helpScreens()->overlayHelpId(), "helpIntro");
    EXPECT_TRUE(app.analytics.errors().empty());
}

// The menu screens' background is rendered during the splash, and the front screen shows it as
// it is: its first frame renders none of it. (A square stands in for the art, so that the screen
// cannot come to the same image by rendering the art itself.)
TEST(Startup, TheFrontScreenShowsTheBackgroundRenderedDuringTheSplash)
{
    platform::TempDirectory dir;
    seedStoredGame(dir.path(), {}, { { Id::statsGamesPlayed, 1 } });
    HeadlessGame app(dir.path(), smallScreen());
    ASSERT_TRUE(app.stepUntil(
        [&] {
            const GameDisplay* display = app.zorvath->game().display();
            return display != nullptr && display->menuBackground != nullptr;
        },
        300));
    EXPECT_EQ(app.stateName(), "states.game.Splash");
    auto square = std::make_unique<platform::Shape>();
    square->graphics().fillRect(0, 0, 10, 10, 0x336699);
    GameDisplay& display = *app.zorvath->game().display();
    display.menuBackground = std::make_unique<engine::StillRenderedAhead>(std::move(square), 1, 1);

    ASSERT_TRUE(launchPastSplash(app));
    ASSERT_EQ(app.stateName(), "states.game.StartGame");
    const auto* screen = dynamic_cast<StartGame&>(*app.zorvath->game().currentState()).screen();
    ASSERT_NE(screen, nullptr);
    const auto* background = dynamic_cast<const platform::Bitmap*>(screen->getChildAt(0));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->bitmapData(), display.menuBackground->image().bitmapData);
}

// The front screen's picture, its layout with the scores over the background, is rendered during
// the splash for a returning player and shown by the front screen's first frame; the layout
// itself only takes the clicks. None is made for a new player.
TEST(Startup, TheFrontScreenComesAsAPictureRenderedDuringTheSplash)
{
    for (const int gamesPlayed : { 0, 1 }) {
        SCOPED_TRACE(gamesPlayed);
        platform::TempDirectory dir;
        seedStoredGame(dir.path(), {}, { { Id::statsGamesPlayed, gamesPlayed }, { Id::statsHighScore, 4321 } });
        HeadlessGame app(dir.path(), smallScreen());
        ASSERT_TRUE(app.stepUntil([&] { return app.zorvath->game().pause() != nullptr; }, 100));
        EXPECT_EQ(app.stateName(), "states.game.Splash");
        EXPECT_EQ(app.zorvath->game().display()->menuLayout != nullptr, gamesPlayed > 0);
        ASSERT_TRUE(launchPastSplash(app));
        if (gamesPlayed == 0)
            continue;
        ASSERT_EQ(app.stateName(), "states.game.StartGame");
        StatsScreen* screen = dynamic_cast<StartGame&>(*app.zorvath->game().currentState()).screen();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->layoutFromPicture());
        EXPECT_EQ(screen->layout().alpha(), 0);
        EXPECT_EQ(app.zorvath->game().display()->menuLayout, nullptr) << "the screen holds the picture alone";
        int plays = 0;
        auto playing = screen->playGame.connect([&] { ++plays; });
        app.backend.tap(*screen->layout().getChildByName("playbtn"));
        EXPECT_EQ(plays, 1);
    }
}

} // namespace
} // namespace zorvath
