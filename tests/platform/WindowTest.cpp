/*
 * Presents images in a real SDL window and reads the pixels back from its surface. The tests cover
 * images smaller than, equal to and larger than the window, and repeated presents of a stage image
 * that changes between them. Where sizes differ, the expected offset on each axis is (window -
 * image) / 2, which is negative when the image is cut.
 */
#include "platform/Window.h"
#include "platform/BitmapData.h"
#include "platform/Renderer.h"
#include "platform/Shape.h"
#include "platform/Stage.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

using namespace platform;

namespace {

// The window surface's pixel as 0xRRGGBB.
std::uint32_t shown(const Window& window, int x, int y)
{
    // Fetched anew for each pixel because SDL invalidates a window's surface when the window is
    // resized. Without a surface the result is 0xDEAD, which equals none of the literal colours
    // expected below.
    SDL_Surface* surface = SDL_GetWindowSurface(SDL_GetWindowFromID(window.id()));
    if (surface == nullptr)
        return 0xDEAD;
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    SDL_LockSurface(surface);
    // Rows are stepped by pitch, in bytes, since a row may end in padding. The read takes 32 bits,
    // so it relies on a surface of four bytes a pixel.
    const Uint32 pixel = *reinterpret_cast<const Uint32*>(
        static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel);
    SDL_UnlockSurface(surface);
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | b;
}

// Every pixel of the window against the image, as 0xRRGGBB.
bool showsExactly(const Window& window, const BitmapData& image)
{
    // The loop runs over the image's size and applies no offset, so the window must be the same
    // size as the image.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (shown(window, x, y) != (image.getPixel32(x, y) & 0xFFFFFF))
                return false;
        }
    }
    return true;
}

} // namespace

TEST(Window, PresentsTheStageImageOnTheWindowSurface)
{
    Window window("window test", 64, 48, false);
    EXPECT_EQ(window.pixelWidth(), 64);
    EXPECT_EQ(window.pixelHeight(), 48);
    BitmapData image(64, 48, 0xFF20C040);
    image.setPixel32(63, 47, 0xFF102030);
    window.present(image);
    EXPECT_EQ(shown(window, 10, 10), 0x20C040u);
    EXPECT_EQ(shown(window, 63, 47), 0x102030u);

    // A smaller image lands centred, at (27, 19), and the rest of the window turns black.
    const BitmapData small(10, 10, 0xFFFFFFFF);
    window.present(small);
    EXPECT_EQ(shown(window, 27, 19), 0xFFFFFFu);
    EXPECT_EQ(shown(window, 36, 28), 0xFFFFFFu);
    EXPECT_EQ(shown(window, 26, 19), 0u);
    EXPECT_EQ(shown(window, 37, 28), 0u);
    // The first image left 0x102030 here, so black proves that the border is cleared as well as
    // the centre drawn.
    EXPECT_EQ(shown(window, 63, 47), 0u);
}

TEST(Window, PresentingTheSameImageAgainShowsEveryChange)
{
    Stage stage(64, 48);
    stage.setColor(0x204060);
    Shape still;
    still.graphics().fillRect(0, 0, 64, 10, 0xFFFFFF);
    stage.addChild(still);
    Shape moving;
    moving.graphics().fillCircle(0, 0, 5, 0xFF0000);
    stage.addChild(moving);
    Window window("window test", 64, 48, false);
    Renderer renderer;
    for (int frame = 0; frame < 8; ++frame) {
        // Each step of 7 is less than the circle's width of 10, so its old and new places overlap
        // and the uncovered part must be restored.
        moving.setX(5 + frame * 7);
        moving.setY(20 + frame % 3);
        window.present(renderer.render(stage));
        ASSERT_TRUE(showsExactly(window, *renderer.image())) << "frame " << frame;
    }
    // Changed as a whole behind the window's back, then presented with no other change.
    still.graphics().clear().fillRect(0, 0, 64, 48, 0x00FF00);
    window.present(renderer.render(stage));
    EXPECT_TRUE(showsExactly(window, *renderer.image()));
    BitmapData other(64, 48, 0xFF123456);
    window.present(other);
    EXPECT_EQ(shown(window, 30, 30), 0x123456u);
    // The stage has not changed since its last present, but the window now holds the other image;
    // copying only the stage's changes would leave 0x123456 on show.
    window.present(renderer.render(stage));
    EXPECT_TRUE(showsExactly(window, *renderer.image())) << "another image was shown in between";
}

// A window resized after start-up shows the same image centred: on black when it is larger, cut
// evenly on both sides when it is smaller.
TEST(Window, AResizedWindowShowsTheImageCentred)
{
    Window window("window test", 64, 48, false);
    BitmapData image(64, 48, 0xFF20C040);
    image.setPixel32(0, 0, 0xFF102030);
    image.setPixel32(16, 12, 0xFF405060);
    image.setPixel32(47, 35, 0xFF708090);
    image.setPixel32(63, 47, 0xFFA0B0C0);
    window.present(image);

    // The offset is (32 - 64) / 2 = -16 across and (24 - 48) / 2 = -12 down, so image pixel (16,
    // 12) lands at (0, 0) and (47, 35) at (31, 23).
    SDL_SetWindowSize(window.sdlWindow(), 32, 24);
    window.present(image);
    ASSERT_EQ(window.pixelWidth(), 32);
    EXPECT_EQ(shown(window, 0, 0), 0x405060u);
    EXPECT_EQ(shown(window, 31, 23), 0x708090u);

    // Now the offset is +16 and +12, so the image covers 16 to 79 across and 12 to 59 down.
    SDL_SetWindowSize(window.sdlWindow(), 96, 72);
    window.present(image);
    // Stops the test if the resize did not take, as the reads below would then fall outside the
    // surface.
    ASSERT_EQ(window.pixelWidth(), 96);
    EXPECT_EQ(shown(window, 15, 11), 0u);
    EXPECT_EQ(shown(window, 16, 12), 0x102030u);
    EXPECT_EQ(shown(window, 79, 59), 0xA0B0C0u);
    EXPECT_EQ(shown(window, 80, 60), 0u);
}
