/*
 * Taps and key presses are sent to the two forms of the shot control, and the shots that reach a
 * listener are compared with what the calls made before should allow. Start and stop move a count
 * that may go below 0, and input goes live or ends as the count crosses between 0 and 1.
 * Initialise and clean up put the buttons on the root and take them off, with rules of their own
 * for the count. The last test checks where the buttons stand at several display sizes.
 */
#include "services/KeyboardShotControl.h"
#include "services/TouchShotControl.h"

#include "config/Strokes.h"
#include "support/FlowFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zorvath::ShotControl;
using zorvath::Strokes;
using zorvath_test_support::FlowFixture;

// Collects the shots a control sends, in order. The handler keeps a pointer to this object, so it
// has to stay where it was built.
struct Heard {
    explicit Heard(ShotControl& control)
        : listening(control.playShot().connect([this](int shot) { shots.push_back(shot); }))
    { }
    // Declared before the connection, so the list exists before the first shot can arrive and
    // outlives the connection at destruction.
    std::vector<int> shots;
    platform::Connection listening;
};

TEST(ShotControl, StartAndStopAreCounted)
{
    struct Case {
        const char* what;
        const char* calls; // s start, t stop, i initialise, c clean up
        bool running;
        int count;
    };
    // A start brings input live when it takes the count to 1, and a stop ends it at 0 or below. So
    // "tss" goes -1, 0, 1 and is live only after the last call. Initialise sets the count to 0
    // without ending live input, which is why "si" is live at 0 and "sis" needs just one stop to
    // end.
    const Case cases[] = {
        { "two starts and one stop stay live", "sst", true, 1 },
        { "the second stop ends input", "sstt", false, 0 },
        { "a stop at 0 goes below and stays off", "t", false, -1 },
        { "a start after it comes back to 0, still off", "ts", false, 0 },
        { "the second start after it goes live", "tss", true, 1 },
        { "initialise while live keeps input live at 0", "si", true, 0 },
        { "the next start changes nothing", "sis", true, 1 },
        { "and the stop after it ends input", "sist", false, 0 },
        { "clean up while live ends input whatever the count", "sssc", false, 0 },
        { "clean up while off keeps the count", "tc", false, -1 },
    };
    for (const Case& c : cases) {
        // A new fixture for each case, as a count left over from the last one would shift every
        // result.
        FlowFixture game;
        ShotControl& control = game.shotControl;
        control.initialise();
        for (const char* call = c.calls; *call != '\0'; ++call) {
            switch (*call) {
            case 's':
                control.start();
                break;
            case 't':
                control.stop();
                break;
            case 'i':
                control.initialise();
                break;
            case 'c':
                control.cleanUp();
                break;
            }
        }
        EXPECT_EQ(control.running(), c.running) << c.what;
        EXPECT_EQ(control.runCount(), c.count) << c.what;

        // Whether a press on the screen reaches the listeners says whether input is live.
        control.initialise();
        const Heard heard(control);
        // The initialise above puts back buttons that a clean up took off and does not change
        // whether input is live, so this tap depends on the live state alone.
        game.tapShot(Strokes::SHOT_RIGHT);
        EXPECT_EQ(heard.shots.size(), c.running ? 1U : 0U) << c.what;
    }
}

TEST(ShotControl, TouchPressesSendTheirButtonsShotOnlyWhileLive)
{
    FlowFixture game;
    ShotControl& control = game.shotControl;
    // Connected before initialise, so the test also needs initialise to keep existing listeners.
    const Heard heard(control);
    control.initialise();

    game.tapShot(Strokes::SHOT_LEFT);
    control.start();
    game.tapShot(Strokes::SHOT_LEFT);
    game.tapShot(Strokes::SHOT_RIGHT);
    // The touch form does not answer to keys, so this adds nothing to the list even while input is
    // live.
    game.pressKey(platform::KeyCode::left);
    control.stop();
    game.tapShot(Strokes::SHOT_RIGHT);

    EXPECT_EQ(heard.shots, (std::vector<int> { Strokes::SHOT_LEFT, Strokes::SHOT_RIGHT }));
    EXPECT_FALSE(control.leftButton().enabled());
    EXPECT_FALSE(control.rightButton().enabled());
}

TEST(ShotControl, KeyboardFormTakesTheArrowKeysAndLightsTheirButtons)
{
    FlowFixture game;
    // Built on the fixture's root beside its touch control, which is not initialised here and so
    // has no buttons on screen.
    zorvath::KeyboardShotControl control(game.root, game.ticks.fixedTick());
    const Heard heard(control);
    control.initialise();

    game.pressKey(platform::KeyCode::right);
    control.start();
    game.pressKey(platform::KeyCode::right);
    game.pressKey(platform::KeyCode::back);
    // Only the two arrow keys send shots in this form: the back key and this tap on a button are
    // both ignored while live.
    game.tap(control.leftButton());
    game.pressKey(platform::KeyCode::left);

    EXPECT_EQ(heard.shots, (std::vector<int> { Strokes::SHOT_RIGHT, Strokes::SHOT_LEFT }));
    EXPECT_EQ(control.leftButton().touch.alpha(), 1);
    EXPECT_EQ(control.rightButton().touch.alpha(), 1);
    // The buttons stay disabled even while input is live, since here they only show which key was
    // pressed.
    EXPECT_FALSE(control.leftButton().enabled());
    control.stop();
    game.pressKey(platform::KeyCode::left);
    EXPECT_EQ(heard.shots.size(), 2U);
}

TEST(ShotControl, InitialiseAndCleanUpPutTheSameButtonsOnAndOffTheRoot)
{
    FlowFixture game;
    ShotControl& control = game.shotControl;
    EXPECT_EQ(control.leftButton().parent(), nullptr) << "not on screen until initialised";

    control.initialise();
    // The root already holds one child, so the buttons follow it at 1 and 2. The assertion guards
    // the lookups by index.
    ASSERT_EQ(game.root.numChildren(), 3);
    EXPECT_EQ(game.root.getChildAt(1), &control.leftButton());
    EXPECT_EQ(game.root.getChildAt(2), &control.rightButton());
    // These two calls change the buttons before the clean up, to show that the second initialise
    // brings the same objects back with their state and does not reset them.
    control.showPlayText();
    control.hideButtons();

    control.cleanUp();
    EXPECT_EQ(game.root.numChildren(), 1);
    control.initialise();

    EXPECT_EQ(control.leftButton().parent(), &game.root);
    EXPECT_EQ(control.rightButton().parent(), &game.root);
    EXPECT_EQ(control.leftButton().playBtn.parent(), &control.leftButton()) << "the play image stays";
    EXPECT_FALSE(control.rightButton().playBtn.visible());
}

TEST(ShotControl, ButtonsStandNearTheBottomCornersOfTheSafeDisplayMirroredAboutTheCentre)
{
    struct Case {
        int width;
        int height;
        double leftX;
        double y;
    };
    // Only the left button's x is listed. The right one must mirror it: at width 888 it stands at
    // 888 - 100.363636 = 787.636364, at the same height.
    const Case cases[] = {
        { 888, 410, 100.363636, 325 }, // wider than 16:9: the safe width is narrower
        { 2400, 1080, 294.811530, 856.097561 },
        { 1024, 768, 112.321755, 608.643510 }, // taller than the art: offset below 0 counts as 0
    };
    for (const Case& c : cases) {
        // The positions are read without initialise, so they must be set when the control is
        // built.
        FlowFixture game(FlowFixture::Options { .width = c.width, .height = c.height });
        EXPECT_NEAR(game.shotControl.leftButton().x(), c.leftX, 1e-6) << c.width;
        EXPECT_NEAR(game.shotControl.leftButton().y(), c.y, 1e-6) << c.width;
        EXPECT_NEAR(game.shotControl.rightButton().x(), c.width - c.leftX, 1e-6) << c.width;
        EXPECT_NEAR(game.shotControl.rightButton().y(), c.y, 1e-6) << c.width;
    }
}

} // namespace
