/*
 * Runs the game's own features against a built display and game state, and compares both the rules
 * they change, gathered in Model, and the rendered pixels. One rig serves the whole suite, and
 * standardPlay brings it back to a level without features before each test and between steps. The
 * FEATURES table says what each feature should do, and one test takes every row through apply,
 * applyInstant, applyExtra and remove. The other tests cover whole lists, in which order matters,
 * sounds drawn at random, temporary features and the start of a level in a running game.
 */
#include "features/LevelFeatures.h"
#include "flow/game/GameFlowFixture.h"

#include "config/Constant.h"
#include "config/LevelData.h"
#include "config/LevelTypeIds.h"
#include "display/GameDisplay.h"
#include "display/HudRightSpeedAnimator.h"
#include "display/Stadium.h"
#include "display/VaridovuzeAnimator.h"
#include "features/FeatureManager.h"
#include "features/StrokePairs.h"
#include "model/BallType.h"
#include "platform/BitmapData.h"
#include "support/FlowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace zorvath {
namespace {

using zorvath_test_support::FlowFixture;

// What the features change, besides the picture.
struct Model {
    bool noStumps { false };
    bool bigStumps { false };
    bool glowBall { false };
    bool showPraco { false };
    bool superSixthBall { false };
    double runMultiplier { 1 };
    int ballType { BallType::PLAIN_BALL };
    // This table and the next are compared by address, so a different table with equal contents
    // counts as a change.
    const HitResultArray* results { nullptr };
    const HitScoreArray* scores { nullptr };
    double speedAdjust { 1 };
    int evilEyeLoops { 0 };
    // The machine and the HUD show the ball's speed.
    bool speedShown { true };

    // Compares every field exactly, the doubles included, so a feature that changes something
    // beyond its row in the table is caught.
    bool operator==(const Model&) const = default;
};

// GoogleTest finds this operator and uses it to print both models when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Model& m)
{
    return out << "noStumps " << m.noStumps << " bigStumps " << m.bigStumps << " glowBall " << m.glowBall
               << " showPraco " << m.showPraco << " superSixthBall " << m.superSixthBall << " runMultiplier "
               << m.runMultiplier << " ballType " << m.ballType << " results " << m.results << " scores " << m.scores
               << " speedAdjust " << m.speedAdjust << " evilEyeLoops " << m.evilEyeLoops << " speedShown "
               << m.speedShown;
}

// The flow fixture with a built game display in the game's container and the sixteen features
// registered by the game's wiring, on a small stage; built once for every test of the suite,
// since the build renders the whole scene.
struct FeatureRig {
    static FlowFixture::Options smallStage()
    {
        FlowFixture::Options options;
        options.width = 274;
        options.height = 205;
        return options;
    }

    FlowFixture flow { smallStage() };
    // Refers to the display that the flow fixture owns, so flow has to be declared first.
    GameDisplay& display { flow.display() };
};

// A new object is made for each test, but all of them work on the same rig. A test that changes
// something standardPlay does not reset has to put it back itself.
class LevelFeaturesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { rig = new FeatureRig; }
    static void TearDownTestSuite()
    {
        delete rig;
        rig = nullptr;
    }

    LevelFeaturesTest() { standardPlay(); }

    // The look and rules of a level without features.
    void standardPlay()
    {
        // The empty list still takes back temporary features left by an earlier test.
        manager.removeFeatures({});
        gameState.reset();
        // Before the reset, which sets the face's expression only while the speed is shown.
        display.showVaridovuzeSpeedInfo();
        display.reset();
        display.alterStadiumStateInstant(StadiumLight::spotlights);
        display.showTvVaridovuze();
        flow.soundManager.stopAllSounds();
        // Removing IncreaseDifficulty keeps the raised speed, so the factor is set back by hand.
        flow.ticks.speedAdjust = 1;
        settle();
        // Comes last, so that whatever the steps above record does not count in the test.
        flow.clearRecordings();
    }

    // Lets a lighting change run to its end.
    void settle()
    {
        flow.runUntil([this] { return !display.stadiumTransitionRunning(); }, 5);
        flow.step();
    }

    [[nodiscard]] Model model() const
    {
        const auto playing = flow.soundDevice.playing();
        // The values are matched to Model's fields by position, so a field added or moved there
        // needs the same change here. The evil eye is counted in playing sounds, not as on or off,
        // so a second loop shows up as 2.
        return Model { gameState.noStumps, gameState.bigStumps, gameState.glowBall, gameState.showPraco,
            gameState.superSixthBall, gameState.runMultiplier, gameState.ballType.value(), gameState.hitResultArray,
            gameState.hitScoreArray, flow.ticks.speedAdjust,
            static_cast<int>(std::count_if(playing.begin(), playing.end(),
                [](const auto* playback) { return playback->soundType == "BowloEvilEye"; })),
            display.varidovuze->showBallSpeed && display.hudRightSpeed->visible() };
    }

    // The stage's pixels, row by row.
    [[nodiscard]] std::vector<std::uint32_t> scene()
    {
        const platform::BitmapData& picture = flow.backend.render();
        // The pixels are copied out, so scenes taken at different moments can be compared.
        std::vector<std::uint32_t> pixels;
        pixels.reserve(static_cast<std::size_t>(picture.width()) * picture.height());
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                pixels.push_back(picture.getPixel32(x, y));
        return pixels;
    }

    [[nodiscard]] std::string stadiumState() const { return display.stadium->state().value_or("none"); }

    // The reference members below are bound through this pointer whenever a test object is made,
    // so the rig has to exist by then. SetUpTestSuite runs before the first of them.
    static inline FeatureRig* rig { nullptr };
    FlowFixture& flow { rig->flow };
    GameDisplay& display { rig->display };
    GameState& gameState { *rig->flow.gameState };
    FeatureManager& manager { rig->flow.featureManager };
};

struct FeatureCase {
    FeatureId kind;
    // The model once the feature is in force, from the standard one.
    std::function<void(Model&)> effect;
    std::string_view stadium;
    // `apply` plays the surprised crowd.
    bool announced;
    // `remove` shows the machine on the TVs again.
    bool resetsTvs;
    // `applyExtra` leaves the TVs as they were.
    bool extraKeepsTv;
    // What `remove` leaves of the scene on purpose.
    std::function<void(GameDisplay&)> leftAfterRemove;
};

// Defined above the table because the rows copy it while the table is being set up, and objects in
// one file are initialised from top to bottom.
const std::string_view SPOTLIGHTS = Stadium::nameOf(StadiumLight::spotlights);

// One row for each feature. The three flags stand in the order announced, resetsTvs, extraKeepsTv:
// NoStumps sets all three, SixtySeconds only the middle one and EasyShots none. An empty last
// entry means that remove leaves nothing behind in the scene.
const FeatureCase FEATURES[] {
    { FeatureId::NoStumps,
        [](Model& m) {
            m.noStumps = true;
            // Read when the effect runs inside a test, not while the table is being set up.
            m.results = StrokePairs::NOSTUMPS.results;
            m.scores = StrokePairs::NOSTUMPS.scores;
        },
        SPOTLIGHTS, true, true, true, {} },
    { FeatureId::SixtySeconds,
        [](Model& m) {
            m.noStumps = true;
            m.results = StrokePairs::NOSTUMPS.results;
            m.scores = StrokePairs::NOSTUMPS.scores;
        },
        SPOTLIGHTS, false, true, false, {} },
    { FeatureId::EasyShots,
        [](Model& m) {
            m.results = StrokePairs::EASY.results;
            m.scores = StrokePairs::EASY.scores;
        },
        SPOTLIGHTS, false, false, false, {} },
    { FeatureId::SuperBat,
        [](Model& m) {
            m.results = StrokePairs::SUPERBAT.results;
            m.scores = StrokePairs::SUPERBAT.scores;
        },
        SPOTLIGHTS, false, false, false, {} },
    { FeatureId::GolfBalls,
        [](Model& m) {
            m.ballType = BallType::GOLF_BALL;
            m.results = StrokePairs::GOLF.results;
            m.scores = StrokePairs::GOLF.scores;
        },
        SPOTLIGHTS, true, true, false, {} },
    { FeatureId::GoldenBalls,
        [](Model& m) {
            m.runMultiplier = 6;
            m.ballType = BallType::GOLDEN_BALL;
        },
        SPOTLIGHTS, true, true, true, {} },
    { FeatureId::InvisiBalls, [](Model& m) { m.ballType = BallType::INVISI_BALL; }, SPOTLIGHTS, true, true, false, {} },
    { FeatureId::Baseballs, [](Model& m) { m.ballType = BallType::BASEBALL; }, SPOTLIGHTS, true, true, false, {} },
    { FeatureId::BigStumps, [](Model& m) { m.bigStumps = true; }, SPOTLIGHTS, true, true, false, {} },
    { FeatureId::ShowPraco, [](Model& m) { m.showPraco = true; }, SPOTLIGHTS, false, false, false, {} },
    // The speed display comes back; the machine's face keeps the shut eye until it is next set.
    { FeatureId::HiddenSpeedIndicators, [](Model& m) { m.speedShown = false; }, SPOTLIGHTS, true, true, false,
        [](GameDisplay& d) { d.setVaridovuzeExpression(std::string(Constant::BOWLO_FRAME_CLOSED)); } },
    { FeatureId::GlowBalls, [](Model& m) { m.glowBall = true; }, Stadium::nameOf(StadiumLight::blackout), true, true,
        false, {} },
    { FeatureId::EvilEye, [](Model& m) { m.evilEyeLoops = 1; }, Stadium::nameOf(StadiumLight::evileye), true, true,
        false, {} },
    { FeatureId::GlareLighting, [](Model&) {}, Stadium::nameOf(StadiumLight::glare), true, true, false, {} },
    { FeatureId::SuperSixthBall, [](Model& m) { m.superSixthBall = true; }, SPOTLIGHTS, false, true, false, {} },
    { FeatureId::IncreaseDifficulty, [](Model& m) { m.speedAdjust = 1.1; }, SPOTLIGHTS, false, false, false, {} },
};

// For each row the scene expected after removal is built first. The feature is then applied and
// removed, applied instantly, and applied as an extra, each time starting from standardPlay.
TEST_F(LevelFeaturesTest, ApplyAndApplyInstantReachTheSameModelAndSceneAndRemoveTakesTheEffectBack)
{
    ASSERT_EQ(std::size(FEATURES), 16u);
    const Model standard = model();
    for (const FeatureCase& c : FEATURES) {
        SCOPED_TRACE(::testing::Message() << "feature " << static_cast<int>(c.kind));
        Feature& feature = *manager.getInstanceOfType(c.kind);
        ASSERT_EQ(feature.kind(), c.kind);
        // Begins as the standard model and lets the row change only its own fields, so any side
        // effect on another field fails the comparison.
        Model expected = standard;
        c.effect(expected);

        // What the scene looks like after the removal.
        if (c.leftAfterRemove)
            c.leftAfterRemove(display);
        // These features leave the TVs alone when removed, so the "welcome" picture put up before
        // the removal further down must still be there in the expected scene.
        if (!c.resetsTvs)
            display.showTvImage("welcome");
        settle();
        const auto removedScene = scene();
        standardPlay();

        feature.apply();
        EXPECT_EQ(flow.soundCount("CrowdSurprised"), c.announced ? 1u : 0u);
        // apply may start a lighting change that takes time, so the model and the scene are read
        // only after it has ended.
        settle();
        const Model applied = model();
        const auto appliedScene = scene();
        EXPECT_EQ(applied, expected);
        EXPECT_EQ(stadiumState(), c.stadium);

        // Puts another picture on the TVs first, so the scene shows whether remove brings the
        // machine back.
        display.showTvImage("welcome");
        feature.remove();
        settle();
        Model afterRemove = standard;
        // The speed is the one value a removal may keep. After IncreaseDifficulty it stays at 1.1,
        // while for the other rows the applied value is the standard 1 anyway.
        afterRemove.speedAdjust = applied.speedAdjust;
        EXPECT_EQ(model(), afterRemove);
        EXPECT_EQ(stadiumState(), SPOTLIGHTS);
        EXPECT_TRUE(scene() == removedScene);

        standardPlay();
        feature.applyInstant();
        // There is no settling in this part: the instant form must reach the final lighting at
        // once and without the crowd sound, yet match what apply ended with.
        EXPECT_FALSE(display.stadiumTransitionRunning());
        EXPECT_EQ(flow.soundCount("CrowdSurprised"), 0u);
        EXPECT_EQ(model(), applied);
        EXPECT_EQ(stadiumState(), c.stadium);
        EXPECT_TRUE(scene() == appliedScene);

        // As instant, but the TVs keep their picture for two of them.
        standardPlay();
        feature.applyExtra();
        EXPECT_EQ(model(), applied);
        const auto extraScene = scene();
        standardPlay();
        feature.applyInstant();
        // True for NoStumps and GoldenBalls. standardPlay left the machine on the TVs, so showing
        // it again turns the instant scene into the one in which the TVs were not touched.
        if (c.extraKeepsTv)
            display.showTvVaridovuze();
        EXPECT_TRUE(scene() == extraScene);

        // Gives the next row the standard scene to build its expected picture on.
        standardPlay();
    }
}

TEST_F(LevelFeaturesTest, TheListOrderDecidesWhichStrokePairEndsInForce)
{
    struct Case {
        std::vector<FeatureId> features;
        StrokePair pair;
    };
    // Returns a copy of the level's feature list. The lookup result is used without a check, so
    // only types that exist may be passed.
    const auto level = [](int type) { return LevelData::findLevelType(type)->features; };
    std::vector<Case> cases;
    for (const int type : { 8, 11, 30, 31, 38, 41, 39, 40 })
        cases.push_back({ level(type), StrokePairs::NOSTUMPS });
    // This level has both EasyShots and NoStumps, and together they give a pair of their own
    // instead of the one applied last.
    cases.push_back({ level(37), StrokePairs::NOSTUMPS_EASY });
    for (const int type : { 9, 12, 14, 23, 24 })
        cases.push_back({ level(type), StrokePairs::EASY });
    cases.push_back({ level(34), StrokePairs::GOLF });
    for (const int type : { 1, 4, 10, 19, 20, 25, 27, 32, 35, 99 })
        cases.push_back({ level(type), StrokePairs::STANDARD });
    cases.push_back({ { FeatureId::SuperBat }, StrokePairs::SUPERBAT });
    // With the easy tables already in force, SuperBat picks a combined pair. After NoStumps it
    // puts in its plain pair, as the next case shows.
    cases.push_back({ { FeatureId::EasyShots, FeatureId::SuperBat }, StrokePairs::SUPERBAT_EASY });
    // The no-stumps results read like the standard ones, yet they are not the easy table.
    cases.push_back({ { FeatureId::NoStumps, FeatureId::SuperBat }, StrokePairs::SUPERBAT });

    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "features " << ::testing::PrintToString(c.features));
        // Both ways of applying a list must end with the same pair. The removal at the end of each
        // pass restores the standard pair, so the next pass starts clear.
        for (const bool instant : { false, true }) {
            if (instant)
                manager.applyFeaturesInstant(c.features);
            else
                manager.applyFeatures(c.features);
            EXPECT_EQ(gameState.hitResultArray, c.pair.results);
            EXPECT_EQ(gameState.hitScoreArray, c.pair.scores);
            manager.removeFeatures(c.features);
            EXPECT_EQ(gameState.hitResultArray, StrokePairs::STANDARD.results);
            EXPECT_EQ(gameState.hitScoreArray, StrokePairs::STANDARD.scores);
            EXPECT_FALSE(gameState.noStumps);
        }
    }
}

TEST_F(LevelFeaturesTest, RemovingEasyShotsBeforeNoStumpsLeavesTheStandardPairWithNoStumps)
{
    manager.applyFeatures(LevelData::findLevelType(37)->features);
    // Taking EasyShots back puts in the standard pair even though NoStumps is still applied. The
    // pair and the noStumps flag are separate, so the flag stays set.
    manager.getInstanceOfType(FeatureId::EasyShots)->remove();
    EXPECT_EQ(gameState.hitResultArray, StrokePairs::STANDARD.results);
    EXPECT_TRUE(gameState.noStumps);
}

TEST_F(LevelFeaturesTest, IncreasedDifficultyAddsItsStepAtEachApplicationAndKeepsItOnRemoval)
{
    const std::vector<FeatureId> twice { FeatureId::IncreaseDifficulty, FeatureId::IncreaseDifficulty };
    manager.applyFeatures(twice);
    // Two steps of 0.1 on top of 1 give 1.2. The sum is not exact in binary, which
    // EXPECT_DOUBLE_EQ allows for.
    EXPECT_DOUBLE_EQ(flow.ticks.speedAdjust, 1.2);
    manager.removeFeatures(twice);
    EXPECT_DOUBLE_EQ(flow.ticks.speedAdjust, 1.2);
}

TEST_F(LevelFeaturesTest, OnAResumeAtVolumeZeroTheBaseballsDrawFromTheBagAndTheEvilEyeLoops)
{
    flow.soundManager.setVolume(0);
    const std::size_t drawn = flow.random.drawn();
    const std::vector<FeatureId> features { FeatureId::Baseballs, FeatureId::EvilEye };
    manager.applyFeaturesInstant(features);
    // Exactly one random number is used, although no ballpark sound appears among the sounds
    // played at volume zero. The evil eye's loop is started all the same.
    EXPECT_EQ(flow.random.drawn(), drawn + 1);
    EXPECT_EQ(model().evilEyeLoops, 1);
    EXPECT_EQ(flow.soundsPlayed(), std::vector<std::string> { "BowloEvilEye" });

    // Started again on a second application; the removal stops one loop.
    manager.applyFeaturesInstant(features);
    // Two applications started two loops and one removal stops one of them, so one is still
    // playing.
    manager.removeFeatures(features);
    EXPECT_EQ(model().evilEyeLoops, 1);
    // The sound manager belongs to the shared rig and standardPlay does not touch the volume, so
    // it is put back for the tests that follow.
    flow.soundManager.setVolume(1);
}

TEST_F(LevelFeaturesTest, BaseballLevelsDrawTheBallparkSoundsFromOneBagAcrossGames)
{
    const std::set<std::string> ballpark { "BaseballCottoncandy", "BaseballOrgan", "BaseballPeanuts",
        "BaseballTrumpets", "BaseballHotDog" };
    const std::vector<FeatureId> level = LevelData::findLevelType(19)->features;
    std::vector<std::string> drawn;
    const auto playLevels = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // Cleared for every level, so a sound recorded in one round is not collected again in
            // the next.
            flow.clearRecordings();
            manager.applyFeatures(level);
            for (const std::string& sound : flow.soundsPlayed())
                if (ballpark.contains(sound))
                    drawn.push_back(sound);
            manager.removeFeatures(level);
        }
    };
    playLevels(2);
    standardPlay(); // the next game
    playLevels(3);
    // Two levels and then three make five draws. As there are five different sounds, five draws
    // that cover the whole set contain no repeat, so the bag must have carried over the reset
    // between the games.
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()), ballpark);
}

TEST_F(LevelFeaturesTest, TemporaryFeaturesOfAResumeAreTakenBackAtTheNextRemoval)
{
    for (const FeatureId kind :
        { FeatureId::ShowPraco, FeatureId::GoldenBalls, FeatureId::SuperBat, FeatureId::NoStumps })
        manager.applyTempFeature(kind);
    manager.applyFeaturesInstant(LevelData::findLevelType(2)->features);
    EXPECT_TRUE(gameState.showPraco);
    EXPECT_DOUBLE_EQ(gameState.runMultiplier, 6);
    EXPECT_EQ(gameState.hitResultArray, StrokePairs::NOSTUMPS.results);

    // Nothing is named here, so whatever is undone comes from the manager's own list of temporary
    // features.
    manager.removeFeatures({});
    EXPECT_FALSE(gameState.showPraco);
    EXPECT_FALSE(gameState.noStumps);
    EXPECT_DOUBLE_EQ(gameState.runMultiplier, 1);
    EXPECT_EQ(gameState.ballType.value(), BallType::PLAIN_BALL);
    EXPECT_EQ(gameState.hitResultArray, StrokePairs::STANDARD.results);
    EXPECT_FALSE(manager.hasTempFeature(FeatureId::ShowPraco));
}

} // namespace
} // namespace zorvath

namespace zorvath_flow_test {
namespace {

// Uses the running game instead of the rig, because the speed is set back by the start of a level
// and not by removing the feature.
TEST(IncreasedDifficulty, ItsStepsLastUntilTheNextLevelStart)
{
    GameFlowFixture::Options options;
    options.levelType = zorvath::LevelTypeIds::standard_medium;
    GameFlowFixture fx(options);
    fx.machine.changeState<zorvath::InitGame>();
    ASSERT_TRUE(fx.runUntilState("states.game.InitLevel", 8));
    EXPECT_DOUBLE_EQ(fx.f.ticks.speedAdjust, 1.01);

    fx.f.featureManager.applyTempFeature(zorvath::FeatureId::IncreaseDifficulty);
    fx.f.featureManager.applyTempFeature(zorvath::FeatureId::IncreaseDifficulty);
    // The level began at 1.01 and each application adds 0.1, which gives 1.21.
    EXPECT_DOUBLE_EQ(fx.f.ticks.speedAdjust, 1.21);

    // Set by hand so that entering InitLevel directly starts level 2 without playing level 1.
    fx.f.gameState->level = 2;
    fx.machine.changeState<zorvath::InitLevel>();
    // A start that built on the old factor would end above 1.21. The value 1.02 shows that it is
    // worked out afresh for the level, and the check below that the temporary entries are gone
    // too.
    EXPECT_DOUBLE_EQ(fx.f.ticks.speedAdjust, 1.02);
    EXPECT_FALSE(fx.f.featureManager.hasTempFeature(zorvath::FeatureId::IncreaseDifficulty));
}

} // namespace
} // namespace zorvath_flow_test
