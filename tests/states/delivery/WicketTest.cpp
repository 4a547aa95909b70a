#include "states/delivery/BallFixture.h"

#include "config/LevelTypeIds.h"
#include "data/Id.h"
#include "engine/display/BitmapAnimation.h"

namespace zorvath_flow_test {
namespace {

using zorvath::LevelTypeIds;

enum class Stumps { none, normal, big };

// Which balls break the wicket: a ball past the bat by its line and length and the stumps in
// play, an edge by whether there are stumps to hit at all.
TEST_F(BallTest, WicketsByStumpsLineLengthAndShot)
{
    struct Ball {
        int level;
        int delivery;
        int edgeShot; // a shot of this direction meets the bat
    };
    const Ball balls[] = {
        { LevelTypeIds::standard_slow, 1121, Strokes::SHOT_LEFT }, // length 1, line 2
        { LevelTypeIds::standard_slow, 1131, Strokes::SHOT_RIGHT }, // length 1, line 3
        { LevelTypeIds::standard_slow, 1223, Strokes::SHOT_LEFT }, // length 2, line 2
        { LevelTypeIds::standard_slow, 1233, Strokes::SHOT_RIGHT }, // length 2, line 3
        { LevelTypeIds::standard_fast, 3121, Strokes::SHOT_LEFT }, // length 1, line 2, fast
    };
    for (const Stumps stumps : { Stumps::none, Stumps::normal, Stumps::big }) {
        for (const Ball& b : balls) {
            for (const bool edge : { false, true }) {
                const std::string what = std::to_string(b.delivery) + " stumps " + std::to_string(int(stumps))
                    + (edge ? " edge" : " missed");
                game.playLevel(b.level);
                game.gameState->noStumps = stumps == Stumps::none;
                game.gameState->bigStumps = stumps == Stumps::big;
                if (stumps == Stumps::none) {
                    game.gameState->hitResultArray = &Strokes::NOSTUMPS_HIT_RESULT_ARRAY;
                    game.gameState->hitScoreArray = &Strokes::NOSTUMPS_HIT_SCORE_ARRAY;
                }
                bowl(b.delivery);
                game.clearRecordings();
                if (edge)
                    pressAt(1, b.edgeShot);
                untilBowlComplete();

                const zorvath::Delivery& ball = manager->delivery;
                const bool onTheStumps = ball.line == 2 && ball.length == 1;
                const bool out = stumps == Stumps::big || (stumps == Stumps::normal && (edge || onTheStumps));
                EXPECT_EQ(ball.isOut, out) << what;
                EXPECT_EQ(game.soundCount("StumpsHit"), out ? 1U : 0U) << what;
                EXPECT_EQ(game.gameState->lives, out ? 2 : 3) << what;
                EXPECT_EQ(game.gameValue(zorvath::Id::gameLives), out ? 2 : 3) << what;
                EXPECT_EQ(ball.shotScore, edge && stumps == Stumps::none ? 2 : 0) << what;
                // Only a fast ball knocks normal stumps cartwheeling, an animation that runs on.
                const bool cartwheel = out && !edge && stumps == Stumps::normal && ball.pace == 3;
                EXPECT_EQ(display().stumps->playing, cartwheel) << what;
                cancelAll();
            }
        }
    }
    EXPECT_TRUE(game.errors.empty());
}

} // namespace
} // namespace zorvath_flow_test
