/*
 * Follows the end of a game through its stats screen and on to the next game, by the clock. The
 * fixture plays into a level, gives it a score, ends it and enters the stats state, so times in
 * the tests count from that entry. The screen fades to black for about a second, the stats appear
 * under the black, and the fader clears over about another second. Pressing play fades out again
 * and leads to the next game. The last test builds its own flow, since it needs an earlier game on
 * record.
 */
#include "flow/game/GameFlowFixture.h"

#include "config/AppConfig.h"
#include "config/LevelTypeIds.h"
#include "data/Id.h"
#include "display/RatingScreen.h"
#include "display/StatsScreen.h"
#include "engine/display/Fader.h"
#include "engine/display/StillRenderedAhead.h"
#include "model/GameState.h"
#include "platform/Bitmap.h"
#include "platform/Shape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvath_flow_test {

namespace {

using zorvath::GameStats;

class GameStatsTest : public testing::Test {
protected:
    GameStatsTest()
    {
        GameFlowFixture::Options o;
        o.levelType = zorvath::LevelTypeIds::standard_medium;
        o.flow.frameMilliseconds = 50;
        // Built here rather than as a plain member, because the options have to be filled in
        // first.
        fx = std::make_unique<GameFlowFixture>(o);
        fx->playFrom<zorvath::InitDelivery>(zorvath::LevelTypeIds::standard_medium);
        fx->f.gameState->runs = 40;
        // The score goes into the store as well as the game state, and both must be set before the
        // game is ended.
        fx->f.stores->gameStatsStore->store(zorvath::Id::gameScore, 40);
        fx->f.gameState->endGame();
        fx->machine.changeState<GameStats>();
    }

    GameStats& stats() { return fx->state<GameStats>(); }
    // Runs frames for `seconds` of fixed-tick time.
    void run(double seconds) { fx->f.run(seconds - 0.001); }
    // Needs the stats screen to exist: it is null until the fade to black is over, so callers
    // assert it first.
    void pressPlay() { fx->f.tap(*stats().statsScreen()->layout().getChildByName("playbtn")); }

    std::unique_ptr<GameFlowFixture> fx;
};

TEST_F(GameStatsTest, TheScreenComesUpOnBlackJustBelowTheFader)
{
    EXPECT_EQ(fx->f.display().menuLayout, nullptr) << "its picture is not made in the frame that closed the game";
    run(0.5);
    EXPECT_NE(fx->f.display().menuLayout, nullptr);
    ASSERT_NE(stats().fader(), nullptr);
    // Frames are 50 ms, so alpha moves about 0.05 a frame in a one-second fade, and 0.06 allows
    // for being one frame out.
    EXPECT_NEAR(stats().fader()->alpha(), 0.5, 0.06);
    EXPECT_EQ(stats().statsScreen(), nullptr);

    run(0.55);
    ASSERT_NE(stats().statsScreen(), nullptr);
    EXPECT_TRUE(stats().statsScreen()->layoutFromPicture()) << "rendered ahead during the fade to black";
    platform::DisplayObjectContainer& root = fx->f.root;
    // Later children are drawn on top, so the fader has to be last and the screen next to last for
    // the black to cover it.
    EXPECT_EQ(root.getChildIndex(*stats().fader()), root.numChildren() - 1);
    EXPECT_EQ(root.getChildIndex(*stats().statsScreen()), root.numChildren() - 2);
    EXPECT_FALSE(fx->pauseButton.visible());
    EXPECT_FALSE(fx->onStage(fx->f.shotControl.leftButton()));
    // The game ended on 40, so a 0 here shows that the HUD was already reset behind the black.
    EXPECT_EQ(fx->hudText("score"), "0");

    // Faded back: the fader goes, and the runtime may collect.
    const int hints = fx->f.lifecycle.collectionHints();
    run(1);
    EXPECT_EQ(stats().fader(), nullptr);
    EXPECT_EQ(fx->f.lifecycle.collectionHints(), hints + 1);

    // Buttons hidden meanwhile come back with the next game.
    fx->f.shotControl.hideButtons();
    pressPlay();
    // The change of state has to fall between 1.9 and 2.05 seconds after the press.
    run(1.9);
    EXPECT_EQ(fx->stateName(), "states.game.GameStats");
    run(0.15);
    EXPECT_EQ(fx->stateName(), "states.game.InitGame");
    EXPECT_EQ(stats().statsScreen(), nullptr);
    EXPECT_TRUE(fx->f.shotControl.leftButton().visible());
    EXPECT_TRUE(fx->f.shotControl.rightButton().visible());
}

// The background rendered ahead is shown as it is (a square stands in for the art, so that the
// screen cannot come to the same image by rendering the art itself).
TEST_F(GameStatsTest, TheScreenShowsTheBackgroundRenderedAhead)
{
    auto square = std::make_unique<platform::Shape>();
    square->graphics().fillRect(0, 0, 10, 10, 0x336699);
    zorvath::GameDisplay& display = fx->f.display();
    // Swapped in before the screen is made, about a second after entry; later it would come too
    // late to be used.
    display.menuBackground = std::make_unique<engine::StillRenderedAhead>(std::move(square), 1, 1);
    run(1.05);
    ASSERT_NE(stats().statsScreen(), nullptr);
    const auto* background = dynamic_cast<const platform::Bitmap*>(stats().statsScreen()->getChildAt(0));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->bitmapData(), display.menuBackground->image().bitmapData);
}

TEST_F(GameStatsTest, PlayPressedDuringTheFadeBackDropsThatFadeAndItsEnd)
{
    // Half a second into the fade back, which starts at about 1 second and would end at about 2.
    run(1.5);
    ASSERT_NE(stats().statsScreen(), nullptr);
    engine::Fader* fadingBack = stats().fader();
    ASSERT_NE(fadingBack, nullptr);
    const int hints = fx->f.lifecycle.collectionHints();

    pressPlay();
    ASSERT_NE(stats().fader(), nullptr);
    EXPECT_FALSE(fx->onStage(*fadingBack));
    // The new fade starts from clear instead of taking over the half-faded alpha of the old one.
    EXPECT_DOUBLE_EQ(stats().fader()->alpha(), 0);
    run(0.5);
    EXPECT_NEAR(stats().fader()->alpha(), 0.5, 0.06);

    run(1.6);
    EXPECT_EQ(fx->stateName(), "states.game.InitGame");
    // Exactly one hint: if the dropped fade had still run its end, the count would be one higher.
    EXPECT_EQ(fx->f.lifecycle.collectionHints(), hints + 1);
    EXPECT_EQ(stats().statsScreen(), nullptr);
}

// The menu screens open links through the game's own opener: a second game that sets a high
// score brings the rating prompt after the fade back, and its button opens the store page.
TEST(GameStatsRatingTest, ThePromptOpensTheStorePageThroughTheGamesLinkOpener)
{
    GameFlowFixture::Options o;
    o.levelType = zorvath::LevelTypeIds::standard_medium;
    o.flow.frameMilliseconds = 50;
    GameFlowFixture fx(o);
    // One game already on record makes the game played below the second.
    fx.f.stores->statsStore->store(zorvath::Id::statsGamesPlayed, 1);
    fx.playFrom<zorvath::InitDelivery>(zorvath::LevelTypeIds::standard_medium);
    fx.f.stores->gameStatsStore->store(zorvath::Id::gameScore, 250);
    fx.f.gameState->endGame();
    fx.machine.changeState<GameStats>();

    const GameStats& stats = fx.state<GameStats>();
    // The stats screen exists before its rating prompt does, so it is checked for null first.
    ASSERT_TRUE(fx.f.runUntil(
        [&stats] { return stats.statsScreen() != nullptr && stats.statsScreen()->ratingScreen() != nullptr; }, 5));
    // Nothing may open before the tap, so the one address found afterwards comes from the button.
    EXPECT_TRUE(fx.f.urlsOpened.empty());
    fx.f.tap(*stats.statsScreen()->ratingScreen()->getChildByName("rateit"));
    EXPECT_EQ(fx.f.urlsOpened, std::vector<std::string> { std::string(zorvath::AppConfig::rateUrl) });
    EXPECT_EQ(stats.statsScreen()->ratingScreen(), nullptr);
}

} // namespace

} // namespace zorvath_flow_test
