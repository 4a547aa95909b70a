/*
 * Drives the program frame by frame on the calling thread. run() repeats step() and sleeps until
 * the time the pacer gives; step() handles events and queued work, then calls the two hooks. They
 * share the quit flag: an SDL event or requestQuit() sets it, and step() reports it by returning
 * false.
 */
#include "platform/Application.h"

#include "platform/ErrorBoundary.h"
#include "platform/Lifecycle.h"
#include "platform/NativeExtensionHost.h"
#include "platform/SoundDevice.h"
#include "platform/Timers.h"

#include <SDL.h>

#include <cstdio>
#include <thread>

namespace platform {

Application::Application(Lifecycle& lifecycle, Timers& timers, SoundDevice& sound, NativeExtensionHost& extensions,
    ErrorBoundary& boundary, Hooks hooks)
    : lifecycle_(lifecycle)
    , timers_(timers)
    , sound_(sound)
    , extensions_(extensions)
    , boundary_(boundary)
    , hooks_(std::move(hooks))
{
    eventsReady_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (!eventsReady_)
        std::fprintf(stderr, "zorvath: no event system: %s\n", SDL_GetError());
}

Application::~Application()
{
    if (eventsReady_)
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void Application::run()
{
    pacer_.start(FramePacer::Clock::now());
    while (step())
        std::this_thread::sleep_until(pacer_.next(FramePacer::Clock::now()));
}

bool Application::step()
{
    if (quit_)
        return false;
    dispatchEvents();
    // Checked again because a quit event ends the frame here, before timers and hooks; a quit
    // requested later in the frame still lets it finish and be counted.
    if (quit_)
        return false;
    dispatchQueued();
    if (hooks_.onFrame)
        boundary_.run(hooks_.onFrame);
    if (hooks_.onRender)
        boundary_.run(hooks_.onRender);
    ++frames_;
    return !quit_;
}

void Application::dispatchEvents()
{
    if (!eventsReady_)
        return;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        boundary_.run([&] { lifecycle_.handleEvent(event); });
        if (hooks_.onSdlEvent)
            boundary_.run([&] { hooks_.onSdlEvent(event); });
        if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            // Events still waiting behind the quit are left in SDL's queue.
            quit_ = true;
            return;
        }
    }
}

void Application::dispatchQueued()
{
    for (const TimerId timer : timers_.due())
        boundary_.run([&] { timers_.fire(timer); });

    boundary_.run([&] { sound_.pump(); });
    // One at a time, so a listener that stops another playback drops that one's completion.
    while (const auto channel = sound_.nextCompletion())
        boundary_.run([&] { sound_.soundComplete.dispatch(*channel); });

    // The count is read once, so statuses added while these are delivered do not prolong this
    // loop.
    for (std::size_t count = extensions_.pendingStatusCount(); count > 0; --count)
        boundary_.run([&] { extensions_.deliverNextStatus(); });
}

} // namespace platform
