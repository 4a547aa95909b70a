#pragma once

#include "display/ScreenServices.h"

namespace platform {
class AnalyticsService;
class Clock;
class ErrorBoundary;
class Lifecycle;
class MobileServices;
class NativeExtensionHost;
class SoundDevice;
class Stage;
class Timers;
} // namespace platform

namespace zorvath {

class RandomSource;

// What the game needs of the system it runs on, handed over as one bundle so that the same game
// runs in the window, headless in tests and in the scripted player. None of it is owned but the
// link opener.
struct GameServices {
    platform::Stage& stage;
    const platform::Clock& clock;
    platform::Timers& timers;
    platform::Lifecycle& lifecycle;
    platform::SoundDevice& sound;
    platform::AnalyticsService& analytics;
    platform::NativeExtensionHost& extensions;
    RandomSource& random;
    // Asked at start-up whether it is supported; none where the system has no such kit.
    platform::MobileServices* mobileServices;
    // The boundary every top-level dispatch runs in; its uncaught errors are reported.
    platform::ErrorBoundary& errors;
    // Opens the links of the menu screens: the system's opener in the game.
    UrlOpener openUrl;
};

} // namespace zorvath
