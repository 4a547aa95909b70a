/*
 * Runs the complete game without a window for tests. The constructor clears what an earlier run
 * left in the process, registers the sounds and builds the game, then the application that drives
 * it; after that each step is one frame on a clock that follows no real time. Quit requests wait
 * in SDL's queue for the next frame, while focus changes act within the call.
 */
#include "support/HeadlessGame.h"

#include "art/sound/StubSoundSource.h"
#include "art/sound/SynthesisedSoundSource.h"
#include "config/Levels.h"
#include "nativeExtensions/mopub/MoPub.h"
#include "platform/FrameEvent.h"
#include "support/PremadeSoundSource.h"
#include "support/ProcessState.h"

#include <SDL.h>

namespace zorvath {

HeadlessGame::HeadlessGame(const std::filesystem::path& dataDirectory, Options options)
    : lifecycle(dataDirectory)
    , stage(options.width, options.height)
    , random(options.seed)
    , adverts(timers, clock, lifecycle, options.adverts)
{
    lifecycle.setScreenResolution(options.width, options.height);
    // A launch in a process that ran one before starts as a fresh process would; a level type
    // chosen by a test stays chosen.
    zorvath_test_support::resetProcessState(Levels::chosenType());
    adverts.install(extensions, std::string(MoPub::EXTENSION_ID));
    // The game makes its bank again on its worker thread from the very same sound objects, so
    // registering them a second time, on whichever frame, changes nothing.
    art::SoundBank bank = options.realSounds ? art::makeSoundBank(art::SynthesisedSoundSource())
                                             : art::makeSoundBank(art::StubSoundSource());
    // The bank is registered before it is moved into the premade source below.
    art::registerSoundBank(bank, sound);
    platform::AnalyticsService& service = options.analytics ? options.analytics(clock) : analytics;
    zorvath = std::make_unique<Zorvath>(
        GameServices { stage, clock, timers, lifecycle, sound, service, extensions, random, &mobileServices, errors,
            [this](const std::string& url) { urlsOpened.push_back(url); } },
        std::make_shared<PremadeSoundSource>(std::move(bank)));
    stage.addChild(*zorvath);
    platform::Application::Hooks hooks;
    hooks.onFrame = [] { platform::dispatchFrame(); };
    application_
        = std::make_unique<platform::Application>(lifecycle, timers, sound, extensions, errors, std::move(hooks));
    // SDL's queue belongs to the process, so a quit left over from an earlier game could end this
    // one on its first frame.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

HeadlessGame::~HeadlessGame()
{
    // The application goes before the game it drives, and the process state is reset once neither
    // is left.
    application_.reset();
    zorvath.reset();
    zorvath_test_support::resetProcessState(Levels::chosenType());
}

bool HeadlessGame::step()
{
    // Taking the difference of two floors gives 16, 17 and 17 ms in turn, so three frames make
    // exactly 50 ms and the rounding does not add up.
    clock.advance(static_cast<std::int64_t>((1000 * (frame_ + 1)) / 60 - (1000 * frame_) / 60));
    ++frame_;
    return application_->step();
}

void HeadlessGame::quit()
{
    SDL_Event event {};
    event.type = SDL_QUIT;
    // SDL_PushEvent returns 1 only when the event was queued; if it was filtered out or failed,
    // the request goes straight to the application.
    if (SDL_PushEvent(&event) != 1)
        application_->requestQuit();
}

namespace {

SDL_Event windowEvent(SDL_WindowEventID id)
{
    SDL_Event event {};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

} // namespace

void HeadlessGame::deactivate()
{
    const SDL_Event event = windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // This happens outside step, so the handling is run within the error boundary here.
    errors.run([&] { lifecycle.handleEvent(event); });
}

void HeadlessGame::activate()
{
    const SDL_Event event = windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    errors.run([&] { lifecycle.handleEvent(event); });
}

void HeadlessGame::screenshot(const std::string& path)
{
    backend.writePng(path);
}

void HeadlessGame::steps(int count)
{
    for (int i = 0; i < count; ++i)
        step();
}

} // namespace zorvath
