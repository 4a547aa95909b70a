#include "config/AppConfig.h"
#include "config/BuildSettings.h"
#include "config/Platform.h"
#include "nativeExtensions/mopub/MoPub.h"
#include "platform/Application.h"
#include "platform/Error.h"
#include "platform/ErrorBoundary.h"
#include "platform/Fonts.h"
#include "platform/FrameEvent.h"
#include "platform/Lifecycle.h"
#include "platform/MixerSoundDevice.h"
#include "platform/NativeExtensionHost.h"
#include "platform/Renderer.h"
#include "platform/SdlClock.h"
#include "platform/SdlInput.h"
#include "platform/Shape.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Timers.h"
#include "platform/VideoOverlayPainter.h"
#include "platform/Window.h"

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <string>

namespace {

// Until the game is wired in, the stage shows the title over the night-sky backdrop.
class TitleCard {
public:
    explicit TitleCard(platform::Stage& stage)
        : stage_(stage)
    {
        platform::TextFormat format;
        format.size = 64;
        format.bold = true;
        format.color = 0xFFF6DC;
        format.align = platform::TextAlign::center;
        title_.setDefaultTextFormat(format);
        title_.setText("ZORVATH");
        stage.addChild(backdrop_);
        stage.addChild(title_);
        layout();
    }

    void layout()
    {
        const double w = stage_.stageWidth();
        const double h = stage_.stageHeight();
        backdrop_.graphics().clear().fillRect(0, 0, w, h, 0x08101F);
        title_.setWidth(w);
        title_.setHeight(90);
        title_.setY((h - 90) / 2);
    }

private:
    platform::Stage& stage_;
    platform::Shape backdrop_;
    platform::TextField title_;
};

platform::SimulatedAdSettings advertSettings()
{
    platform::SimulatedAdSettings settings;
    settings.loadDelayMilliseconds = zorvath::build::adLoadDelayMilliseconds;
    settings.loadOutcome = platform::SimulatedAdSettings::outcomeNamed(zorvath::build::adLoadOutcome)
                               .value_or(platform::SimulatedAdSettings::LoadOutcome::success);
    settings.scaleFactor = zorvath::build::adScaleFactor;
    return settings;
}

int run()
{
    platform::requireFont();
    platform::Window window("Zorvath", 1280, 720, false);
    platform::Stage stage(window.pixelWidth(), window.pixelHeight());
    platform::SdlInput input(stage, &window);
    platform::Renderer renderer;
    TitleCard title(stage);

    platform::SdlClock clock;
    platform::Timers timers(clock);
    platform::MixerSoundDevice sound;
    platform::NativeExtensionHost extensions;
    platform::Lifecycle lifecycle("", "zorvath");
    lifecycle.attachWindow(window.sdlWindow());
    platform::ErrorBoundary boundary;

    // A desktop build has no advert extension at all: every advert call answers nothing.
    platform::SimulatedAdNetwork adverts(timers, clock, lifecycle, advertSettings());
    if (zorvath::AppConfig::platform != zorvath::Platform::desktop)
        adverts.install(extensions, std::string(zorvath::MoPub::EXTENSION_ID));
    platform::VideoOverlayPainter advertPainter;

    platform::Application::Hooks hooks;
    hooks.onSdlEvent = [&](const SDL_Event& event) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            stage.setSize(window.pixelWidth(), window.pixelHeight());
            title.layout();
        }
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
    return 0;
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
