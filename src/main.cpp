#include "config/AppConfig.h"
#include "config/BuildSettings.h"
#include "config/Platform.h"
#include "nativeExtensions/mopub/MoPub.h"
#include "platform/Application.h"
#include "platform/Error.h"
#include "platform/ErrorBoundary.h"
#include "platform/Lifecycle.h"
#include "platform/MixerSoundDevice.h"
#include "platform/NativeExtensionHost.h"
#include "platform/Renderer.h"
#include "platform/SdlClock.h"
#include "platform/SdlInput.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/Stage.h"
#include "platform/Timers.h"
#include "platform/VideoOverlayPainter.h"
#include "platform/Window.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace {

platform::SimulatedAdSettings advertSettings()
{
    platform::SimulatedAdSettings settings;
    settings.loadDelayMilliseconds = zorvath::build::adLoadDelayMilliseconds;
    settings.loadOutcome = platform::SimulatedAdSettings::outcomeNamed(zorvath::build::adLoadOutcome)
                               .value_or(platform::SimulatedAdSettings::LoadOutcome::success);
    settings.scaleFactor = zorvath::build::adScaleFactor;
    return settings;
}

} // namespace

// Opens the game's window and shows an empty stage until the game is wired in.
int main(int, char**)
{
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "zorvath: cannot start the video system: %s\n", SDL_GetError());
        return 1;
    }
    try {
        platform::Window window("Zorvath", 1280, 720, false);
        SDL_Window* sdlWindow = SDL_GetWindowFromID(window.id());
        platform::SdlClock clock;
        platform::Timers timers(clock);
        platform::MixerSoundDevice sound;
        platform::NativeExtensionHost extensions;
        platform::Lifecycle lifecycle("", "zorvath");
        lifecycle.attachWindow(sdlWindow);
        platform::ErrorBoundary boundary;

        // A desktop build has no advert extension at all: every advert call answers nothing.
        platform::SimulatedAdNetwork adverts(timers, clock, lifecycle, advertSettings());
        if (zorvath::AppConfig::platform != zorvath::Platform::desktop)
            adverts.install(extensions, std::string(zorvath::MoPub::EXTENSION_ID));
        platform::VideoOverlayPainter advertPainter;

        platform::Stage stage(window.pixelWidth(), window.pixelHeight());
        stage.setColor(0x080C1C);
        platform::SdlInput input(stage, &window);
        platform::Renderer renderer;

        platform::Application::Hooks hooks;
        hooks.onSdlEvent = [&](const SDL_Event& event) {
            int width = 0;
            int height = 0;
            SDL_GetWindowSize(sdlWindow, &width, &height);
            // An advert on the screen takes all input; the game sees none of it.
            if (!adverts.handleSdlEvent(event, width, height))
                input.handleSdlEvent(event);
        };
        hooks.onRender = [&] {
            if (const platform::VideoOverlay* overlay = adverts.overlay())
                window.present(advertPainter.paint(*overlay, window.pixelWidth(), window.pixelHeight()));
            else
                window.present(renderer.render(stage));
        };
        platform::Application application(lifecycle, timers, sound, extensions, boundary, std::move(hooks));
        application.run();
    } catch (const platform::Error& error) {
        std::fprintf(stderr, "zorvath: %s\n", error.what());
        SDL_Quit();
        return 1;
    }
    SDL_Quit();
    return 0;
}
