#include "platform/Window.h"
#include "platform/BitmapData.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

using namespace platform;

namespace {

// The window surface's pixel as 0xRRGGBB.
std::uint32_t shown(const Window& window, int x, int y)
{
    SDL_Surface* surface = SDL_GetWindowSurface(SDL_GetWindowFromID(window.id()));
    if (surface == nullptr)
        return 0xDEAD;
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    SDL_LockSurface(surface);
    const Uint32 pixel = *reinterpret_cast<const Uint32*>(
        static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel);
    SDL_UnlockSurface(surface);
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | b;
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
    EXPECT_EQ(shown(window, 63, 47), 0u);
}
