#include "Zorvath.h"
#include "config/AppConfig.h"
#include "config/BuildSettings.h"
#include "config/Platform.h"
#include "model/SeededRandomSource.h"
#include "nativeExtensions/mopub/MoPub.h"
#include "platform/Application.h"
#include "platform/DirectoryLock.h"
#include "platform/Error.h"
#include "platform/ErrorBoundary.h"
#include "platform/Fonts.h"
#include "platform/FrameEvent.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/Lifecycle.h"
#include "platform/MixerSoundDevice.h"
#include "platform/MobileServices.h"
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

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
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

// After the window closed or a quit signal the process ends at once: what must last is stored
// as it changes, and closing the database folds its log into the file. The rest (the
// pre-rendered scene, the window, the render and sound-making threads) goes with the process
// rather than piece by piece, which takes a tenth of a second for the window alone where no
// window manager answers, and waits for threads busy with a frame or a sound.
[[noreturn]] void endProcess(zorvath::Zorvath& game, platform::MixerSoundDevice& sound)
{
    sound.stopAll();
    game.closeDatabase();
    std::fflush(nullptr);
    std::_Exit(0);
}

int run()
{
    platform::requireFont();
    platform::Window::startVideo();
    platform::Lifecycle lifecycle("", "zorvath");
    const std::filesystem::path storage = lifecycle.storageDirectory();
    // Two copies on one storage directory would write over each other's game.
    const std::unique_ptr<platform::DirectoryLock> storageLock
        = platform::DirectoryLock::tryLock(storage / "zorvath.lock");
    if (!storageLock) {
        std::fprintf(stderr, "zorvath: another copy of the game is running on %s\n", storage.c_str());
        return 1;
    }
    // Full screen at its final size before the first frame: the screen model is set once.
    platform::Window window("Zorvath", 1280, 720, true);
    platform::Stage stage(window.pixelWidth(), window.pixelHeight());
    platform::SdlInput input(stage, &window);
    platform::Renderer renderer;

    platform::SdlClock clock;
    platform::Timers timers(clock);
    platform::MixerSoundDevice sound;
    platform::NativeExtensionHost extensions;
    lifecycle.attachWindow(window.sdlWindow());
    platform::ErrorBoundary boundary;
    platform::JsonLinesAnalytics analytics(lifecycle.storageDirectory(), clock);
    platform::MobileServices mobileServices;
    zorvath::SeededRandomSource random(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));

    // A desktop build has no advert extension at all: every advert call answers nothing.
    platform::SimulatedAdNetwork adverts(timers, clock, lifecycle, advertSettings());
    if (zorvath::AppConfig::platform != zorvath::Platform::desktop)
        adverts.install(extensions, std::string(zorvath::MoPub::EXTENSION_ID));
    platform::VideoOverlayPainter advertPainter;

    zorvath::Zorvath game(zorvath::GameServices { stage, clock, timers, lifecycle, sound, analytics, extensions, random,
        &mobileServices, boundary, zorvath::systemUrlOpener(lifecycle) });
    stage.addChild(game);

    platform::Application::Hooks hooks;
    hooks.onSdlEvent = [&](const SDL_Event& event) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window.sdlWindow(), &width, &height);
        // An advert on the screen takes all input; the game sees none of it.
        if (!adverts.handleSdlEvent(event, width, height))
            input.handleSdlEvent(event);
    };
    hooks.onFrame = [] { platform::dispatchFrame(); };
    hooks.onRender = [&] {
        if (const platform::VideoOverlay* overlay = adverts.overlay())
            window.present(advertPainter.paint(*overlay, window.pixelWidth(), window.pixelHeight()));
        else
            window.present(renderer.render(stage));
    };
    platform::Application application(lifecycle, timers, sound, extensions, boundary, std::move(hooks));
    application.run();
    endProcess(game, sound);
}

} // namespace

int main(int, char**)
{
    try {
        return run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zorvath: %s\n", error.what());
        return 1;
    }
}
