/*
 * Hand-made SDL events go through SdlInput::handleSdlEvent, and the tests check what listeners on
 * a Stage or on an object in it receive. The tests without a window pass nullptr, so event
 * coordinates are stage coordinates. The last two pass a real Window and check that a press is
 * shifted by the offset at which the stage is centred in it. Stage, square, listener and SdlInput
 * are set up in that order before the first event is sent.
 */
#include "platform/SdlInput.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// SDL_Event is a union read according to its type. This fills the button member, so it suits
// button events but not motion, which the motion test fills in itself.
SDL_Event mouse(Uint32 type, int x, int y)
{
    SDL_Event event {};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// A non-zero repeat marks a key press that the system generates while the key is held down.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0)
{
    SDL_Event event {};
    event.type = type;
    event.key.keysym.sym = sym;
    event.key.repeat = repeat;
    return event;
}

// A 20 by 20 square at the stage's top left that takes the pointer.
struct Square {
    // The listeners sit on the button but the drawn area belongs to its child face, so a hit on
    // the face has to reach the parent. The square owns both objects and is declared after the
    // stage in each test, so it is destroyed first.
    explicit Square(Stage& stage)
    {
        face.graphics().fillRect(0, 0, 20, 20, 0xFFFFFF);
        button.addChild(face);
        stage.addChild(button);
    }

    DisplayObjectContainer button;
    Shape face;
};

} // namespace

TEST(SdlInput, MouseButtonsBecomePressesAndClicks)
{
    Stage stage(100, 100);
    Square square(stage);
    DisplayObjectContainer& button = square.button;
    int clicks = 0;
    button.addEventListener(EventType::click, [&](Event&) { ++clicks; });
    SdlInput input(stage, nullptr);
    EXPECT_TRUE(input.handleSdlEvent(mouse(SDL_MOUSEBUTTONDOWN, 5, 5)));
    // The release is one pixel away from the press but still on the same object, which is enough
    // for a click.
    EXPECT_TRUE(input.handleSdlEvent(mouse(SDL_MOUSEBUTTONUP, 6, 6)));
    EXPECT_EQ(clicks, 1);
    // An event the input has no use for returns false, so the caller can tell it was not handled.
    SDL_Event other {};
    other.type = SDL_QUIT;
    EXPECT_FALSE(input.handleSdlEvent(other));
}

TEST(SdlInput, MouseMotionMovesThePointerOffAnObject)
{
    Stage stage(100, 100);
    Square square(stage);
    DisplayObjectContainer& button = square.button;
    std::vector<double> outsAt;
    button.addEventListener(EventType::pointerOut, [&](Event& e) { outsAt.push_back(e.stageX); });
    SdlInput input(stage, nullptr);
    SDL_Event motion {};
    motion.type = SDL_MOUSEMOTION;
    // 5 and 10 lie inside the 20 wide square, 50 is outside, and 8 is inside again. So there is
    // one pointerOut, and it carries the position the pointer moved to, 50, rather than the last
    // one inside, 10.
    for (const int x : { 5, 10, 50, 8 }) {
        motion.motion.x = x;
        motion.motion.y = 5;
        EXPECT_TRUE(input.handleSdlEvent(motion));
    }
    EXPECT_EQ(outsAt, std::vector<double> { 50 });
}

TEST(SdlInput, ArrowsAndEscapeAreTheGameKeysWithoutRepeats)
{
    Stage stage(10, 10);
    std::vector<KeyCode> downs;
    stage.addEventListener(EventType::keyDown, [&](Event& e) { downs.push_back(e.keyCode); });
    SdlInput input(stage, nullptr);
    // Of the six events three get through: the second left is a repeat, the letter has no game
    // key, and the last is a release, which is not a keyDown. Escape arrives as KeyCode::back.
    for (const SDL_Event& e :
        { key(SDL_KEYDOWN, SDLK_LEFT), key(SDL_KEYDOWN, SDLK_LEFT, 1), key(SDL_KEYDOWN, SDLK_RIGHT),
            key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYUP, SDLK_LEFT) })
        input.handleSdlEvent(e);
    EXPECT_EQ(downs, (std::vector<KeyCode> { KeyCode::left, KeyCode::right, KeyCode::back }));
}

// A portrait window shows the landscape stage across its width, centred on black; presses land
// on the stage through the same placing.
TEST(SdlInput, APortraitWindowHoldsTheLandscapeStageAcrossItsWidth)
{
    // The stage takes the full width at 16 to 9: 1080 * 9 / 16 = 607.5 gives 608, and 300 * 9 / 16
    // = 168.75 gives 169. The second shape shows that the ratio is fixed, since turning the
    // window's own proportions round would give 300 * 300 / 2000 = 45.
    const struct {
        int width;
        int height;
        int stageHeight;
    } shapes[] = { { 1080, 1920, 608 }, { 300, 2000, 169 } };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        Window window("portrait", shape.width, shape.height, false);
        Stage stage(window.pixelWidth(), window.pixelHeight());
        stage.setAspectRatio(StageAspectRatio::landscape);
        ASSERT_EQ(stage.stageWidth(), shape.width);
        ASSERT_EQ(stage.stageHeight(), shape.stageHeight);

        Square square(stage);
        DisplayObjectContainer& button = square.button;
        int clicks = 0;
        button.addEventListener(EventType::click, [&](Event&) { ++clicks; });
        SdlInput input(stage, &window);
        // For 1080x1920 this is (1920 - 608) / 2 = 656. A press at window y 5 is then 651 above
        // the stage, while one at 661 lands at stage y 5, inside the square.
        const int top = (shape.height - shape.stageHeight) / 2;
        input.handleSdlEvent(mouse(SDL_MOUSEBUTTONDOWN, 5, 5));
        input.handleSdlEvent(mouse(SDL_MOUSEBUTTONUP, 5, 5));
        EXPECT_EQ(clicks, 0) << "the black above the stage";
        input.handleSdlEvent(mouse(SDL_MOUSEBUTTONDOWN, 5, top + 5));
        input.handleSdlEvent(mouse(SDL_MOUSEBUTTONUP, 5, top + 5));
        EXPECT_EQ(clicks, 1);
    }
}

// A window resized after start-up keeps the stage at its size, centred: presses go through the
// same placing whether the window is larger or smaller than the stage.
TEST(SdlInput, AResizedWindowKeepsTheStageCentred)
{
    Window window("resized", 200, 100, false);
    Stage stage(window.pixelWidth(), window.pixelHeight());
    Square square(stage);
    DisplayObjectContainer& button = square.button;
    button.setX(60);
    button.setY(30);
    int clicks = 0;
    button.addEventListener(EventType::click, [&](Event&) { ++clicks; });
    SdlInput input(stage, &window);
    // left and top are half the difference between window and stage, negative when the window is
    // smaller: (100 - 200) / 2 = -50. The odd size pins the rounding: -99 / 2 is -49 and -39 / 2
    // is -19, towards zero, where rounding down would give -50 and -20.
    const struct {
        int width;
        int height;
        int left;
        int top;
    } sizes[] = { { 100, 60, -50, -20 }, { 300, 140, 50, 20 }, { 101, 61, -49, -19 } };
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        SDL_SetWindowSize(window.sdlWindow(), size.width, size.height);
        ASSERT_EQ(window.pixelWidth(), size.width);
        SDL_Event resized {};
        resized.type = SDL_WINDOWEVENT;
        resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
        EXPECT_TRUE(input.handleSdlEvent(resized));
        EXPECT_EQ(stage.stageWidth(), 200);
        EXPECT_EQ(stage.stageHeight(), 100);
        EXPECT_EQ(centredAt(size.width, 200), size.left);
        EXPECT_EQ(centredAt(size.height, 100), size.top);

        // The listener lives through all the sizes, so the count starts again for each.
        clicks = 0;
        // The square covers stage x 60 to 80 and y 30 to 50, so stage point (65, 35) hits it and
        // (85, 35) misses. In the 100x60 window the hit is sent at (15, 15).
        input.handleSdlEvent(mouse(SDL_MOUSEBUTTONDOWN, 65 + size.left, 35 + size.top));
        input.handleSdlEvent(mouse(SDL_MOUSEBUTTONUP, 65 + size.left, 35 + size.top));
        EXPECT_EQ(clicks, 1) << "a press on the square where the window shows it";
        input.handleSdlEvent(mouse(SDL_MOUSEBUTTONDOWN, 85 + size.left, 35 + size.top));
        input.handleSdlEvent(mouse(SDL_MOUSEBUTTONUP, 85 + size.left, 35 + size.top));
        EXPECT_EQ(clicks, 1) << "a press beside it";
    }
}
