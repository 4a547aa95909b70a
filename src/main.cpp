#include "platform/Application.h"
#include "platform/ErrorBoundary.h"
#include "platform/Lifecycle.h"
#include "platform/MixerSoundDevice.h"
#include "platform/NativeExtensionHost.h"
#include "platform/SdlClock.h"
#include "platform/Timers.h"

#include <SDL.h>

#include <cstdio>

// Opens the game's window and shows an empty stage until the game is wired in.
int main(int, char**)
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "zorvath: cannot start the video system: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Zorvath", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        std::fprintf(stderr, "zorvath: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    {
        platform::SdlClock clock;
        platform::Timers timers(clock);
        platform::MixerSoundDevice sound;
        platform::NativeExtensionHost extensions;
        platform::Lifecycle lifecycle("", "zorvath");
        lifecycle.attachWindow(window);
        platform::ErrorBoundary boundary;
        platform::Application::Hooks hooks;
        hooks.onRender = [window] {
            if (SDL_Surface* surface = SDL_GetWindowSurface(window)) {
                SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 8, 12, 28));
                SDL_UpdateWindowSurface(window);
            }
        };
        platform::Application application(lifecycle, timers, sound, extensions, boundary, std::move(hooks));
        application.run();
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
