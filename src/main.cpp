#include "platform/Application.h"
#include "platform/ErrorBoundary.h"
#include "platform/Error.h"
#include "platform/Fonts.h"
#include "platform/FrameEvent.h"
#include "platform/Lifecycle.h"
#include "platform/MixerSoundDevice.h"
#include "platform/NativeExtensionHost.h"
#include "platform/Renderer.h"
#include "platform/SdlClock.h"
#include "platform/SdlInput.h"
#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Timers.h"
#include "platform/Window.h"

#include <SDL.h>

#include <cstdio>
#include <exception>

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

    platform::Application::Hooks hooks;
    hooks.onSdlEvent = [&](const SDL_Event& event) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            stage.setSize(window.pixelWidth(), window.pixelHeight());
            title.layout();
        }
        input.handleSdlEvent(event);
    };
    hooks.onFrame = [] { platform::dispatchFrame(); };
    hooks.onRender = [&] { window.present(renderer.render(stage)); };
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
