#include "platform/Window.h"
#include "platform/BitmapData.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace platform;

TEST(Window, PresentsTheStageImageOnTheWindowSurface)
{
    Window window("window test", 64, 48, false);
    EXPECT_EQ(window.pixelWidth(), 64);
    EXPECT_EQ(window.pixelHeight(), 48);
    const BitmapData image(64, 48, 0xFF20C040);
    window.present(image);

    SDL_Surface* surface = SDL_GetWindowSurface(SDL_GetWindowFromID(window.id()));
    ASSERT_NE(surface, nullptr);
    Uint8 r = 0;
    Uint8 g = 0;
    Uint8 b = 0;
    SDL_LockSurface(surface);
    const Uint32 pixel = *reinterpret_cast<const Uint32*>(
        static_cast<const Uint8*>(surface->pixels) + 10 * surface->pitch + 10 * surface->format->BytesPerPixel);
    SDL_UnlockSurface(surface);
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    EXPECT_EQ(r, 0x20);
    EXPECT_EQ(g, 0xC0);
    EXPECT_EQ(b, 0x40);

    const BitmapData small(10, 10, 0xFFFFFFFF);
    EXPECT_NO_THROW(window.present(small));
}
