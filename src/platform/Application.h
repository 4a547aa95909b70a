#pragma once

#include "platform/FramePacer.h"

#include <cstdint>
#include <functional>

union SDL_Event;

namespace platform {

class ErrorBoundary;
class Lifecycle;
class NativeExtensionHost;
class SoundDevice;
class Timers;

// The main loop. Each frame: the SDL events, each handed at once to the lifecycle and to
// `onSdlEvent`; then the timers that are due, the sound completions and the extensions' status
// events; then `onFrame`; then `onRender`. Every one of those is a dispatch of its own inside
// the error boundary. Frames are paced at 60 Hz by the loop itself, since vsync is not to be
// trusted (a dummy or virtual display ignores or fakes it). A quit request (the window's close
// button) ends the loop: everything that must last is already stored, so nothing else runs.
class Application {
public:
    static constexpr int FRAME_RATE = 60;

    struct Hooks {
        std::function<void(const SDL_Event&)> onSdlEvent;
        std::function<void()> onFrame;
        std::function<void()> onRender;
    };

    Application(Lifecycle& lifecycle, Timers& timers, SoundDevice& sound, NativeExtensionHost& extensions,
        ErrorBoundary& boundary, Hooks hooks);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    // Runs frames until quit.
    void run();
    // One frame, at once; false when a quit request ended it (and the frame event and rendering
    // did not run).
    bool step();
    void requestQuit() { quit_ = true; }
    [[nodiscard]] bool quitRequested() const { return quit_; }
    [[nodiscard]] std::uint64_t frameCount() const { return frames_; }

private:
    void dispatchEvents();
    void dispatchQueued();

    Lifecycle& lifecycle_;
    Timers& timers_;
    SoundDevice& sound_;
    NativeExtensionHost& extensions_;
    ErrorBoundary& boundary_;
    Hooks hooks_;
    bool quit_ { false };
    std::uint64_t frames_ { 0 };
    FramePacer pacer_ { FRAME_RATE };
    bool eventsReady_ { false };
};

} // namespace platform
