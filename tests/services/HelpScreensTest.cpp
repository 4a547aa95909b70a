/*
 * Each test raises a help card, dismisses it with a headless tap on a shot button and checks what
 * changed in the stores, the shot control and the game timer. Showing a card starts the shot
 * control, and the tap that dismisses it stops the control again and sends the complete signal
 * that the fixture counts. The once-only cards return false when their flag is already stored,
 * while the level cards come up every time. Taking a card down by clean up skips both the signal
 * and the flag.
 */
#include "services/HelpScreens.h"

#include "config/LevelData.h"
#include "config/Strokes.h"
#include "data/Id.h"
#include "platform/TextField.h"
#include "support/FlowFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

namespace zorvath {
namespace {

// The help cards as the game has them: the card layer in the game's container at the bottom of
// the root and the shot buttons above it, pressed with headless taps.
class HelpScreensTest : public ::testing::Test {
protected:
    // Initialising puts the shot buttons on the root, so this has to come before any test taps
    // one.
    HelpScreensTest()
    {
        shotControl.initialise();
        gameState.reset();
        completions = help.complete.connect([this] { ++completed; });
    }

    void pressShot() { flow.tapShot(Strokes::SHOT_RIGHT); }
    // Judged by the layer's parent and not by its visibility, so a card that is merely hidden
    // still counts as up.
    [[nodiscard]] bool cardUp() const { return help.layer().parent() == &content; }
    [[nodiscard]] bool seen(std::string_view id) const { return stores.helpStore->retrieve(id); }
    [[nodiscard]] bool playShowing() { return shotControl.rightButton().playBtn.parent() != nullptr; }

    // Members are built in the order they are declared, so the fixture must stay ahead of the
    // references below, which are bound from it.
    zorvath_test_support::FlowFixture flow;
    StoreManager& stores { *flow.stores };
    platform::DisplayObjectContainer& content { flow.gameContainer };
    TouchShotControl& shotControl { flow.shotControl };
    GameState& gameState { *flow.gameState };
    engine::SoundManager& soundManager { flow.soundManager };
    HelpScreens& help { *flow.helpScreens };
    // Declared after the fixture, so it is destroyed before the signal it is connected to.
    platform::Connection completions;
    int completed { 0 };
};

TEST_F(HelpScreensTest, AnyShotDismissesTheCardAndSendsComplete)
{
    help.showSuperSixtySecsHelp();
    EXPECT_TRUE(cardUp());
    // The last child is drawn on top, so the card has to cover whatever else the container holds.
    EXPECT_EQ(content.getChildAt(content.numChildren() - 1), &help.layer());
    EXPECT_EQ(help.cardType(), "HelpSuperSixtySecs");
    EXPECT_TRUE(shotControl.running());
    EXPECT_TRUE(playShowing());

    pressShot();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(cardUp());
    EXPECT_EQ(help.card(), nullptr);
    EXPECT_FALSE(shotControl.running());
    EXPECT_FALSE(playShowing());

    // The dismissal listens no more.
    pressShot();
    // The count stays at 1 because the first press stopped the shot control as well as taking the
    // card down.
    EXPECT_EQ(completed, 1);
}

TEST_F(HelpScreensTest, AOnceOnlyCardIsRecordedAtItsDismissalAndNotShownAgain)
{
    EXPECT_TRUE(help.showLifeLostHelp());
    // The flag is still clear while the card is up; only the dismissal writes it.
    EXPECT_FALSE(seen(Id::helpLifeLost));
    pressShot();
    EXPECT_TRUE(seen(Id::helpLifeLost));
    EXPECT_EQ(completed, 1);

    // A refused card must return false without starting the shot control, or input would stay live
    // with nothing waiting for it.
    EXPECT_FALSE(help.showLifeLostHelp());
    EXPECT_FALSE(cardUp());
    EXPECT_FALSE(shotControl.running());
    pressShot();
    EXPECT_EQ(completed, 1);
}

// A flag shared by two cards would make the later one return false in the first loop.
TEST_F(HelpScreensTest, EveryOnceOnlyCardHasItsOwnFlag)
{
    struct Case {
        std::function<bool(HelpScreens&)> show;
        std::string_view card;
        std::string_view id;
    };
    const Case cases[] {
        { [](HelpScreens& h) { return h.showIntroHelp(); }, "HelpIntro", Id::helpIntro },
        { [](HelpScreens& h) { return h.showIntroHelp2(); }, "HelpIntro2", Id::helpIntro2 },
        { [](HelpScreens& h) { return h.showHitHelp(); }, "HelpHitting", Id::helpHitting },
        { [](HelpScreens& h) { return h.showLifeLostHelp(); }, "HelpLifeLost", Id::helpLifeLost },
        { [](HelpScreens& h) { return h.showLifeGainedHelp(); }, "HelpLifeGained", Id::helpLifeGained },
        { [](HelpScreens& h) { return h.showSuperBallLifeHelp(); }, "HelpSuperBallLife", Id::helpSuperBallLife },
        { [](HelpScreens& h) { return h.showSuperBallSSSHelp(); }, "HelpSuperBallSSS", Id::helpSuperBallSSS },
    };
    for (const Case& entry : cases) {
        EXPECT_TRUE(entry.show(help)) << entry.card;
        EXPECT_EQ(help.cardType(), entry.card);
        EXPECT_EQ(help.overlayHelpId(), entry.id);
        // The flag is written at the dismissal, so each card is pressed away before the next is
        // shown.
        pressShot();
        EXPECT_TRUE(seen(entry.id)) << entry.card;
    }
    // Runs only after all seven are recorded. The refused calls send nothing, so the total stays
    // at one for each case.
    for (const Case& entry : cases)
        EXPECT_FALSE(entry.show(help)) << entry.card;
    EXPECT_EQ(completed, 7);
}

TEST_F(HelpScreensTest, TheLevelCardIsThatOfTheFirstCardedFeatureElseThePaceOfTheFirstDelivery)
{
    struct Case {
        int type;
        std::string_view card;
        std::string_view id;
    };
    // The comments 2122 and 3121 are delivery codes whose first digit tells the pace: 2 gives the
    // medium card and 3 the fast one. The pace cards carry an empty id, the feature cards a real
    // one.
    const Case cases[] {
        { 8, "HelpPraco", Id::helpPraco }, // pitch marker, easy shots, no stumps
        { 20, "HelpBigStumps", Id::helpBigStumps }, // big stumps before the pitch marker
        { 37, "HelpNoStumps", Id::helpNoStumps },
        { 40, "HelpGoldenBalls", Id::helpGoldenBalls }, // sixty seconds has no card
        { 4, "HelpHiddenRandom", Id::helpHiddenRandom },
        { 19, "HelpBaseball", Id::helpBaseball },
        { 1, "HelpSlow", "" },
        { 2, "HelpMedium", "" }, // 2122
        { 17, "HelpMedium", "" },
        { 3, "HelpFast", "" }, // 3121
        { 99, "HelpFast", "" },
    };
    for (const Case& entry : cases) {
        gameState.currentLevel = LevelData::findLevelType(entry.type);
        help.showHelpForCurrentLevel();
        EXPECT_EQ(help.cardType(), entry.card) << "type " << entry.type;
        EXPECT_EQ(help.overlayHelpId(), entry.id) << "type " << entry.type;
        pressShot();
    }
    // Each dismissal sends complete, with or without an id, so the total equals the number of
    // cases.
    EXPECT_EQ(completed, static_cast<int>(std::size(cases)));
    EXPECT_TRUE(seen(Id::helpPraco));

    // Shown at every level start, also once recorded.
    gameState.currentLevel = LevelData::findLevelType(8);
    // The flag for this card was stored in the loop above, yet the call must still bring the card
    // up, unlike the once-only ones.
    help.showHelpForCurrentLevel();
    EXPECT_EQ(help.cardType(), "HelpPraco");
}

TEST_F(HelpScreensTest, TheCardShowsTheLevelNumber)
{
    // The level number and the level type differ here, 12 against 2, so a card that printed the
    // type would fail.
    gameState.level = 12;
    gameState.currentLevel = LevelData::findLevelType(2);
    help.showHelpForCurrentLevel();
    auto& card = dynamic_cast<platform::DisplayObjectContainer&>(*help.card());
    auto* number = dynamic_cast<platform::TextField*>(card.getChildByName("level"));
    // Stops the test before a null pointer is read if the name is missing or the child is no text
    // field.
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text(), "12");
}

TEST_F(HelpScreensTest, TheGameTimerStandsStillUnderACard)
{
    gameState.startGame();
    flow.run(1.0);
    // The reading is taken just before the card goes up, so the two seconds run under it must add
    // nothing at all.
    const double before = gameState.gameDuration;
    EXPECT_GE(before, 1.0);

    help.showSuperSixtySecsHelp();
    flow.run(2.0);
    EXPECT_DOUBLE_EQ(gameState.gameDuration, before);

    pressShot();
    flow.run(0.5);
    // The timer goes on from where it stood: half a second more, without the two seconds spent
    // under the card.
    EXPECT_GE(gameState.gameDuration, before + 0.5);
}

TEST_F(HelpScreensTest, CleanUpTakesTheCardDownUnseen)
{
    gameState.startGame();
    EXPECT_TRUE(help.showLifeLostHelp());
    help.cleanUp();
    EXPECT_FALSE(cardUp());
    EXPECT_FALSE(shotControl.running());
    // The card's own start has to be matched by one stop; a second stop would leave the count at
    // -1 and the next start would not bring input live.
    EXPECT_EQ(shotControl.runCount(), 0);
    flow.run(1.0);
    EXPECT_GE(gameState.gameDuration, 1.0);
    pressShot();
    EXPECT_EQ(completed, 0);

    // The card taken down unseen is not recorded at the next card's dismissal.
    help.showSuperSixtySecsHelp();
    pressShot();
    EXPECT_EQ(completed, 1);
    // The id of the card that was cleaned up must not linger, or dismissing the next card would
    // record a help the player never finished.
    EXPECT_FALSE(seen(Id::helpLifeLost));
    EXPECT_TRUE(help.showLifeLostHelp());

    // With no card up it leaves the shot control's count alone.
    help.cleanUp();
    // One start makes the count 1. A clean up that stopped the control without a card would bring
    // it to 0 and end input that belongs to someone else.
    shotControl.start();
    help.cleanUp();
    EXPECT_EQ(shotControl.runCount(), 1);
}

TEST_F(HelpScreensTest, AHiddenCardStillWaitsForAShot)
{
    help.showSuperSixtySecsHelp();
    // Hiding changes only the layer's visibility; its place in the container and its wait for a
    // shot are kept.
    help.hide();
    EXPECT_FALSE(help.layer().visible());
    EXPECT_TRUE(cardUp());
    help.show();
    EXPECT_TRUE(help.layer().visible());
    pressShot();
    EXPECT_EQ(completed, 1);
}

TEST_F(HelpScreensTest, TheDismissalBringsBackTheSoundOnlyWhenItIsSwitchedOn)
{
    for (const std::string setting : { "1", "0" }) {
        stores.settingsStore->store(Id::settingsVolume, setting);
        // Silence is set on each pass because the first one leaves the volume at 1, which would
        // spoil the check for the setting "0".
        soundManager.setVolume(0);
        help.showSuperSixtySecsHelp();
        pressShot();
        // The volume is read a second after the press, so the test does not say whether it returns
        // at once or gradually.
        flow.run(1.0);
        EXPECT_DOUBLE_EQ(soundManager.volume(), setting == "1" ? 1.0 : 0.0) << setting;
    }
}

} // namespace
} // namespace zorvath
